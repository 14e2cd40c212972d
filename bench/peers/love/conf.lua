-- The bouncing scene needs no window, picture or sound: only the physics and the timer.
function love.conf(t)
    t.window = false
    for _, name in ipairs({"audio", "data", "event", "font", "graphics", "image", "joystick", "keyboard",
                           "mouse", "sound", "system", "thread", "touch", "video", "window"}) do
        t.modules[name] = false
    end
    t.modules.physics = true
    t.modules.timer = true
end
