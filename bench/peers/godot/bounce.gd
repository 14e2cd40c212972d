# The bouncing scene of bench/engine_physics.cpp on Godot 3's 2D physics:
# `godot3-server --path DIR --fixed-fps 60 -s bounce.gd BODIES` prints "us_per_step X", the mean time
# of the engine's frames (each one physics step at 1/60 s, the circles kept at their speed first) over
# 3000 timed frames after a settling second.
extends SceneTree

const RADIUS = 20.0
const BOX = 100.0
const SPEED = 250.0
const SPACING = 60.0
const WALL = 200.0
const GOLDEN = 2.39996323
const SETTLING = 60
const TIMED = 3000

var balls = []
var frames = 0
var started = 0
var width = 0.0
var height = 0.0

func material():
	var m = PhysicsMaterial.new()
	m.bounce = 1.0
	m.friction = 0.0
	return m

func add_static(x, y, w, h):
	var body = StaticBody2D.new()
	body.position = Vector2(x, y)
	body.physics_material_override = material()
	var shape = CollisionShape2D.new()
	shape.shape = RectangleShape2D.new()
	shape.shape.extents = Vector2(w / 2, h / 2)
	body.add_child(shape)
	root.add_child(body)

func clear(boxes, x, y):
	for b in boxes:
		if abs(x - b.x) < BOX / 2 + RADIUS + 5 and abs(y - b.y) < BOX / 2 + RADIUS + 5:
			return false
	return true

func _init():
	var circles = 300
	for a in OS.get_cmdline_args():
		if a.is_valid_integer():
			circles = int(a)
	var k = max(1.0, sqrt(circles / 300.0))
	width = round(1242 * k)
	height = round(1958 * k)
	add_static(width / 2, -WALL / 2, width + 2 * WALL, WALL)
	add_static(width / 2, height + WALL / 2, width + 2 * WALL, WALL)
	add_static(-WALL / 2, height / 2, WALL, height + 2 * WALL)
	add_static(width + WALL / 2, height / 2, WALL, height + 2 * WALL)
	var boxes = []
	for i in range(20):
		var at = Vector2((150 + 310 * (i % 4)) * k, (300 + 350 * (i / 4)) * k)
		boxes.append(at)
		add_static(at.x, at.y, BOX, BOX)
	var columns = int((width - 100) / SPACING) + 1
	var i = 0
	while balls.size() < circles:
		var x = 50 + SPACING * (i % columns)
		var y = 50 + SPACING * (i / columns)
		i += 1
		if not clear(boxes, x, y):
			continue
		var a = fmod(balls.size() * GOLDEN, 2 * PI)
		var body = RigidBody2D.new()
		body.position = Vector2(x, y)
		body.gravity_scale = 0
		body.mode = RigidBody2D.MODE_CHARACTER
		# As on the other sides: no body sleeps (none would, at its speed, but none is even checked).
		body.can_sleep = false
		body.physics_material_override = material()
		body.linear_velocity = Vector2(cos(a), sin(a)) * SPEED
		var shape = CollisionShape2D.new()
		shape.shape = CircleShape2D.new()
		shape.shape.radius = RADIUS
		body.add_child(shape)
		root.add_child(body)
		balls.append(body)

func _iteration(_delta):
	for body in balls:
		body.linear_velocity = body.linear_velocity.normalized() * SPEED
	frames += 1
	if frames == SETTLING:
		started = OS.get_ticks_usec()
	elif frames == SETTLING + TIMED:
		var inside = 0
		for body in balls:
			var p = body.position
			if p.x > 0 and p.x < width and p.y > 0 and p.y < height:
				inside += 1
		print("us_per_step %.3f inside %d of %d" % [float(OS.get_ticks_usec() - started) / TIMED, inside, balls.size()])
		quit()
	return false
