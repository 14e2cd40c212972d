-- The bouncing scene of bench/engine_physics.cpp on LÖVE's physics (Box2D): `love DIR BODIES` prints
-- "us_per_step X", the mean of 3000 timed steps at 1/60 s after a settling second, each step keeping
-- every circle at its speed first.
local RADIUS, BOX, SPEED, SPACING, WALL, GOLDEN = 20, 100, 250, 60, 200, 2.39996323
local SETTLING, TIMED, DT = 60, 3000, 1 / 60

local function layout(circles)
    local k = math.max(1, math.sqrt(circles / 300))
    local out = {width = math.floor(1242 * k + 0.5), height = math.floor(1958 * k + 0.5), balls = {}, boxes = {}}
    for i = 0, 19 do
        out.boxes[#out.boxes + 1] = {(150 + 310 * (i % 4)) * k, (300 + 350 * math.floor(i / 4)) * k}
    end
    local function clear(x, y)
        for _, b in ipairs(out.boxes) do
            if math.abs(x - b[1]) < BOX / 2 + RADIUS + 5 and math.abs(y - b[2]) < BOX / 2 + RADIUS + 5 then return false end
        end
        return true
    end
    local columns = math.floor((out.width - 100) / SPACING) + 1
    local i = 0
    while #out.balls < circles do
        local x, y = 50 + SPACING * (i % columns), 50 + SPACING * math.floor(i / columns)
        if clear(x, y) then
            local a = (#out.balls * GOLDEN) % (2 * math.pi)
            out.balls[#out.balls + 1] = {x, y, math.cos(a) * SPEED, math.sin(a) * SPEED}
        end
        i = i + 1
    end
    return out
end

function love.load(args)
    local circles = tonumber(args[1]) or 300
    local start = layout(circles)
    local world = love.physics.newWorld(0, -98, false)
    local function fixture(body, shape)
        local f = love.physics.newFixture(body, shape, 1)
        f:setRestitution(1)
        f:setFriction(0)
    end
    local w, h = start.width, start.height
    local walls = love.physics.newBody(world, 0, 0, "static")
    fixture(walls, love.physics.newRectangleShape(w / 2, -WALL / 2, w + 2 * WALL, WALL))
    fixture(walls, love.physics.newRectangleShape(w / 2, h + WALL / 2, w + 2 * WALL, WALL))
    fixture(walls, love.physics.newRectangleShape(-WALL / 2, h / 2, WALL, h + 2 * WALL))
    fixture(walls, love.physics.newRectangleShape(w + WALL / 2, h / 2, WALL, h + 2 * WALL))
    for _, b in ipairs(start.boxes) do
        fixture(love.physics.newBody(world, b[1], b[2], "static"), love.physics.newRectangleShape(BOX, BOX))
    end
    local balls = {}
    for _, b in ipairs(start.balls) do
        local body = love.physics.newBody(world, b[1], b[2], "dynamic")
        body:setGravityScale(0)
        body:setFixedRotation(true)
        fixture(body, love.physics.newCircleShape(RADIUS))
        body:setLinearVelocity(b[3], b[4])
        balls[#balls + 1] = body
    end
    local function step()
        for _, body in ipairs(balls) do
            local vx, vy = body:getLinearVelocity()
            local l = math.sqrt(vx * vx + vy * vy)
            if l > 0 then body:setLinearVelocity(vx / l * SPEED, vy / l * SPEED) end
        end
        world:update(DT)
    end
    for _ = 1, SETTLING do step() end
    local t0 = love.timer.getTime()
    for _ = 1, TIMED do step() end
    local t1 = love.timer.getTime()
    local inside = 0
    for _, body in ipairs(balls) do
        local x, y = body:getPosition()
        if x > 0 and x < w and y > 0 and y < h then inside = inside + 1 end
    end
    io.write(string.format("us_per_step %.3f inside %d of %d\n", (t1 - t0) * 1e6 / TIMED, inside, #balls))
    io.flush()
    os.exit(0)
end
