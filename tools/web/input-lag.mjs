// How many frames a finger's move takes to reach the bar, beside a mouse's: node tools/web/input-lag.mjs
// PAGE_DIR [MOVES] (./dev bench, when the page is built). The page is served on 127.0.0.1 and opened
// in Debian's headless Chromium with a phone's screen and touch; a run starts at stage 1 (?run=1).
// Each move is sent through the DevTools protocol while a finger (then the mouse button) is down; the
// page notes the last frame the game had run when the move arrived (N - 1), and the game's frames
// (Module.onFrame: the frame's number and the bar's x) say in which frame the bar first stands
// elsewhere. The lag is that frame's number minus N; the target is 0 for every move, touch and mouse.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const [pageDir, movesArg] = process.argv.slice(2);
const moves = Number(movesArg || 60);
const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, '../../tests/web/package.json'));
const puppeteer = require('puppeteer-core');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const server = spawn(process.execPath, [path.join(here, 'serve.mjs'), pageDir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const address = await new Promise((resolve) => server.stdout.on('data', (d) => {
    const m = /at (http:\/\/\S+)/.exec(String(d));
    if (m) resolve(m[1]);
}));
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skirmora-lag-'));
const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required', '--no-first-run',
           '--disable-background-networking', '--disable-component-update',
           ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
});
try {
    const page = await browser.newPage();
    await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    const started = new Promise((resolve) => page.on('console', (m) => {
        if (/"callAnalytics","args":\["PLAYING"\]/.test(m.text())) resolve();
    }));
    await page.goto(`${address}?run=1`);
    await started;
    // The watch: a move (before the listeners of the canvas: capture) is pinned to the frames run so
    // far; the first frame after it with the bar elsewhere closes it.
    await page.evaluate(() => {
        const watch = window.lagWatch = { frame: 0, barX: null, playing: false, open: null, lags: { touch: [], mouse: [] } };
        Module.onFrame = (frame, text) => {
            const run = JSON.parse(text).run;
            watch.frame = frame;
            watch.playing = !!run && run.phase === 'playing';
            const barX = run ? run.barX : null;
            if (watch.open && barX !== watch.open.barX) {
                watch.lags[watch.open.kind].push(frame - (watch.open.frame + 1));
                watch.open = null;
            }
            watch.barX = barX;
        };
        const opened = (kind) => () => {
            if (!watch.open) watch.open = { kind, frame: watch.frame, barX: watch.barX };
        };
        window.addEventListener('touchmove', opened('touch'), { capture: true });
        window.addEventListener('mousemove', opened('mouse'), { capture: true });
    });
    while (!await page.evaluate(() => window.lagWatch.playing)) await sleep(50);

    const box = await page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height * 0.8 };
    });
    // Moves back and forth about the middle, each sent once the last has reached the bar, at a
    // varying moment within the frame.
    const series = async (kind, down, move, up) => {
        await down(box.x, box.y);
        // (The mouse's way to where it is pressed moved no bar: only the moves from here on count.)
        await sleep(100);
        await page.evaluate(() => { window.lagWatch.open = null; });
        for (let i = 0; i < moves; ++i) {
            await sleep(20 + (i * 7) % 17);
            await move(box.x + (i % 2 ? -24 : 24), box.y);
            for (const t = Date.now(); await page.evaluate(() => !!window.lagWatch.open); await sleep(5)) {
                if (Date.now() - t > 2000) throw new Error(`a ${kind} move never reached the bar (is the run over?)`);
            }
        }
        await up();
    };
    const client = await page.createCDPSession();
    const touch = (type, x, y) => client.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
    await series('touch', (x, y) => touch('touchStart', x, y), (x, y) => touch('touchMove', x, y), () => touch('touchEnd'));
    await series('mouse', async (x, y) => { await page.mouse.move(x, y); await page.mouse.down(); },
                 (x, y) => page.mouse.move(x, y), () => page.mouse.up());

    const lags = await page.evaluate(() => window.lagWatch.lags);
    const line = (kind) => {
        const counts = new Map();
        for (const lag of lags[kind]) counts.set(lag, (counts.get(lag) || 0) + 1);
        const shown = [...counts].sort((a, b) => a[0] - b[0]).map(([lag, n]) => `${lag} frames: ${n}`).join(', ');
        return `${kind} ${lags[kind].length} moves (${shown}), worst ${Math.max(...lags[kind])}`;
    };
    console.log(`web bench: input lag in frames, target 0: ${line('touch')}; ${line('mouse')}`);
} finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
}
