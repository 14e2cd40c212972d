// A new player's tour of the built page in Debian's headless Chromium, for looking at and for the
// page's figures: node tools/web/tour.mjs PAGE_DIR OUT_DIR (./dev web --tour). It serves the page on
// 127.0.0.1, buys the first upgrade, plays stage 1 to its result, opens the store and starts a run at
// stage 150, writing menu.png, run.png, pause.png, result.png, store.png and run-150.png into OUT_DIR, and
// prints when the game's main started after the page began to load and the frames a second in both runs.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const [pageDir, outDir] = process.argv.slice(2);
const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, '../../tests/web/package.json'));
const puppeteer = require('puppeteer-core');
fs.mkdirSync(outDir, { recursive: true });

const server = spawn(process.execPath, [path.join(here, 'serve.mjs'), pageDir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const address = await new Promise((resolve) => server.stdout.on('data', (d) => {
    const m = /at (http:\/\/\S+)/.exec(String(d));
    if (m) resolve(m[1]);
}));
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skirmora-tour-'));
const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required', '--no-first-run',
           '--disable-background-networking', '--disable-component-update',
           ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
});
const page = await browser.newPage();
await page.setViewport({ width: 621, height: 1104 });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const shot = (name) => page.screenshot({ path: path.join(outDir, `${name}.png`) });
const fps = () => page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    const count = () => (++frames, performance.now() - start < 3000 ? requestAnimationFrame(count) : done(frames / 3));
    requestAnimationFrame(count);
}));
// (The maker's services are left unreachable: the consent step gives up and the menu opens.)
await page.evaluateOnNewDocument(() => {
    window.addEventListener('load', () => {
        const started = () => Module.calledRun ? (window.mainStartedAt = performance.now()) : setTimeout(started, 5);
        started();
    });
});
await page.goto(address);
await sleep(9500);
await shot('menu');
console.log(`main started ${(await page.evaluate(() => window.mainStartedAt)).toFixed(0)} ms after the page began to load`);
await page.mouse.click(495, 458);           // the first upgrade
await sleep(1000);
await page.mouse.click(395, 1010);          // start, then the stage pop-up's start
await sleep(3000);
await page.mouse.click(370, 980);
await sleep(5000);
await shot('run');
console.log(`run: ${(await fps()).toFixed(1)} frames a second`);
await page.keyboard.press('Escape');
await sleep(1500);
await shot('pause');
await page.keyboard.press('Escape');
await sleep(34000);
await shot('result');
await page.mouse.click(310, 865);           // upgrade: back to the menu, then the store
await sleep(5000);
await page.mouse.click(120, 1010);
await sleep(3000);
await shot('store');
// Mid-game: a run from stage 150 with the data the tour bought, measured 8 s in.
await page.goto(address + '?run=150');
await sleep(12000);
await shot('run-150');
console.log(`run at stage 150: ${(await fps()).toFixed(1)} frames a second`);
await browser.close();
server.kill();
fs.rmSync(profile, { recursive: true, force: true });
console.log(`screenshots in ${outDir}`);
