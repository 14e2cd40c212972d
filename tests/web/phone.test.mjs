// The page on a phone: Debian's headless Chromium through the DevTools protocol with a phone's screen
// and touch emulation, the page served from a loopback server that also stands for the maker's
// services. In order: a new player's first launch played by touch (the privacy consent a listed
// country is asked for, the upgrades the guidance asks for, the guided run with drags, its result and
// pay); the page hidden and frozen mid-run pauses the run and copies the data; the manifest and the
// service worker pass Chromium's installability check; with the server stopped, a reload still plays;
// in that run a second finger moves and presses nothing while the first is down, and the bar follows
// a drag; the phone turned sideways keeps the game upright in the middle and playable by touch (from
// the run through the menu to a new run), and turned back it fills the width again.
//   WEB_PAGE_DIR       the built page (build-web/page)
//   PHONE_SHOTS_DIR    if set, the screenshots (splash, consent, menu, run, result) are kept there
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { sleep, standsStillOn, storedRow, waitForLine } from './support.mjs';

const pageDir = process.env.WEB_PAGE_DIR;
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'skirmora-phone-'));
const shots = process.env.PHONE_SHOTS_DIR || work;
// A common Android phone's screen in CSS pixels, touch only.
const phone = { width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

const types = {
    '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};
let server, base, services, servicesBase;
function serveServices(request, answer) {
    const cors = { 'Access-Control-Allow-Origin': request.headers.origin || '*', 'Content-Type': 'application/json' };
    answer.writeHead(200, cors);
    // (Consent is asked for, with no newer text than the shipped one.)
    if (request.url.includes('/privacyPolicy/')) return answer.end('{"success":true,"accepted":true}');
    if (request.url.includes('/i/android/')) return answer.end('{"uuid":"inst-1"}');
    answer.end('{}');
}
function serve(request, answer) {
    const url = new URL(request.url, base);
    if (url.pathname === '/phone.conf') {
        answer.writeHead(200, { 'Content-Type': 'text/plain' });
        return answer.end(`policy_url = ${servicesBase}/v3/privacyPolicy/\npolicy_url_dev = ${servicesBase}/dev/v3/privacyPolicy/\n` +
                          `log_server_url = ${servicesBase}\nhost_country_code = FR\nhost_install_referrer = \n`);
    }
    const file = path.join(pageDir, url.pathname === '/' ? 'index.html' : url.pathname);
    if (!file.startsWith(pageDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
        answer.writeHead(404);
        return answer.end();
    }
    answer.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(answer);
}
const listen = (handler) => new Promise((resolve) => {
    const s = http.createServer(handler);
    s.listen(0, '127.0.0.1', () => resolve(s));
});

let browser, page;
const consoleLines = [];
const problems = [];
const consoleLine = (pattern, seconds) => waitForLine(consoleLines, pattern, seconds);
async function openPhonePage() {
    page = await browser.newPage();
    await page.setViewport(phone);
    page.on('console', (m) => {
        consoleLines.push(m.text());
        if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
    });
    page.on('pageerror', (e) => problems.push(`uncaught: ${e.message}`));
    return page;
}
// Design coordinates (1242 x 2208) to the page's, through where the canvas sits on the screen.
async function at(x, y) {
    const box = await page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    return { x: box.left + x * box.width / 1242, y: box.top + y * box.height / 2208 };
}
async function tap(x, y) {
    const p = await at(x, y);
    await page.touchscreen.tap(p.x, p.y);
}
// One finger down at (x0, y), slid to (x1, y) in `steps` moves a frame apart, and lifted.
async function drag(x0, x1, y, steps = 10) {
    const from = await at(x0, y), to = await at(x1, y);
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= steps; ++i) {
        await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / steps, from.y);
        await sleep(16);
    }
    await page.touchscreen.touchEnd();
}
async function shot(name) {
    await page.screenshot({ path: path.join(shots, `${name}.png`) });
}
const readData = (name) => page.evaluate((name) => {
    try { return new TextDecoder().decode(Module.FS.readFile('/data/' + name)); } catch (e) { return ''; }
}, name);
const setting = async (key) => (new RegExp(`\\n${key} = (\\S+)`).exec('\n' + await readData('usersettings.conf')) || [])[1];

before(async () => {
    assert.ok(pageDir && fs.existsSync(path.join(pageDir, 'index.html')), `no page in ${pageDir} (./dev web builds it)`);
    fs.mkdirSync(shots, { recursive: true });
    server = await listen(serve);
    base = `http://127.0.0.1:${server.address().port}`;
    services = await listen(serveServices);
    servicesBase = `http://127.0.0.1:${services.address().port}`;
    browser = await puppeteer.launch({
        executablePath: chromium, headless: true, userDataDir: path.join(work, 'profile'),
        args: ['--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required', '--no-first-run',
               '--disable-background-networking', '--disable-component-update',
               ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
    });
});
after(async () => {
    if (browser) await browser.close();
    for (const s of [server, services]) if (s) s.close();
    fs.rmSync(work, { recursive: true, force: true });
});

const stored = (name) => storedRow(page, work, name);
const standsStill = () => standsStillOn(page);
// The screen's pixels, every third one each way, as { x, y, colour: 'R,G,B' }.
async function screenColours() {
    const picture = await page.screenshot({ encoding: 'base64' });
    return page.evaluate(async (picture) => {
        const image = new Image();
        image.src = 'data:image/png;base64,' + picture;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, image.width, image.height).data;
        const seen = [];
        for (let y = 0; y < image.height; y += 3) {
            for (let x = 0; x < image.width; x += 3) {
                const i = 4 * (y * image.width + x);
                seen.push({ x, y, colour: `${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}` });
            }
        }
        return seen;
    }, picture);
}
// The keyboard's focus ring (255, 214, 64), which a touch screen does not show.
const ringColoured = (colours) => colours.filter(({ colour }) => {
    const [r, g, b] = colour.split(',').map(Number);
    return Math.abs(r - 255) <= 12 && Math.abs(g - 214) <= 12 && Math.abs(b - 64) <= 12;
}).length;
const menuShown = () => consoleLine(/"callAnalytics","args":\["MAINSCENE"\]/, 60);
const runShown = () => consoleLine(/"callAnalytics","args":\["PLAYING"\]/, 30);
const savedLine = () => consoleLine(/data saved to IndexedDB up to commit/, 10);

test('a first launch played by touch: the consent, the guided upgrade, the guided run, its pay', { timeout: 180000 }, async () => {
    await openPhonePage();
    const menu = menuShown();
    const consented = consoleLine(/consent: ended with result 2/, 30);
    await page.goto(`${base}/?config=phone.conf`);
    await sleep(1200);
    await shot('splash');
    await consoleLine(/"method":"getCountryCode"/, 30);     // (the splash's 6 s are over)
    await sleep(1500);                                      // (the agreement has come in)
    await shot('consent');
    assert.equal(ringColoured(await screenColours()), 0, 'a touch screen shows no focus ring');
    await tap(800, 1608);                                   // AGREE
    await consented;
    await menu;
    await sleep(2000);
    await shot('menu');
    assert.equal(await stored('PLAYERSHURIKENFRAGCNT'), '30');
    await tap(990, 916);                        // the upgrade the guidance points at
    await sleep(1500);
    assert.equal(await stored('PLAYERSHURIKENFRAGCNT'), '29', 'the tap bought the first level');
    // More levels while the guidance points at the start (six shurikens clear the guided stages).
    for (let i = 0; i < 5; ++i) {
        await tap(990, 916);
        await sleep(700);
    }
    const paid = Number(await stored('PLAYERSHURIKENFRAGCNT'));
    assert.ok(paid < 29, 'more taps bought more levels');
    await tap(790, 2020);                       // start, then the stage pop-up's start
    await sleep(2500);
    await shot('stage-select');
    const run = runShown();
    await tap(740, 1960);
    await run;
    const runStarted = Date.now();
    assert.deepEqual([await setting('isPlayingBuyWeapon'), await setting('isPlayingGameStart'),
                      await setting('isStageSelectAndStart')], ['true', 'true', 'true'], 'each guided step was passed by touch');
    // Drags every two seconds, as the guidance asks (the bar is held until its third stage), for the
    // run's 30 s; then the result screen and its pay.
    for (let i = 0; Date.now() - runStarted < 28000; ++i) {
        await drag(621, 300 + (i % 2) * 600, 1900);
        await sleep(2000);
        if (i === 4) await shot('run');
    }
    // (The guidance's captions stop the clock a while: the result comes some seconds after 30.)
    while (Number(await stored('PLAYERSHURIKENFRAGCNT')) === paid && Date.now() - runStarted < 60000) await sleep(500);
    await sleep(3500);                          // (the result's buttons come in after the pay)
    await shot('result');
    assert.ok(Number(await stored('PLAYERSHURIKENFRAGCNT')) > paid, 'the run paid');
});

// A run started from the menu, playing (its picture moves).
async function startRun() {
    const run = runShown();
    await tap(790, 2020);
    await sleep(2500);
    await tap(740, 1960);
    await run;
    await sleep(1500);
    assert.ok(!await standsStill(), 'the run plays');
}

test('a hidden or frozen page pauses the run and copies the data to IndexedDB', { timeout: 120000 }, async () => {
    const client = await page.createCDPSession();
    await tap(620, 1730);                       // the result's way back to the menu
    await sleep(3000);
    await tap(618, 1807);                       // the OK of the knife the run unlocked
    await sleep(1500);
    await page.evaluate(() => {
        window.lifecycle = [];
        for (const name of ['visibilitychange', 'freeze', 'resume'])
            document.addEventListener(name, () => window.lifecycle.push(name + ':' + document.visibilityState));
    });

    // Another tab in front: this one is hidden.
    await startRun();
    let saved = savedLine();
    const other = await browser.newPage();
    await other.bringToFront();
    await saved;
    await sleep(500);
    await page.bringToFront();
    await other.close();
    await sleep(1000);
    await shot('paused-hidden');
    assert.ok(await standsStill(), 'the run was paused');

    // Frozen through the lifecycle state: Chromium hides the page first, as the page's lifecycle has
    // it (a frozen page is a hidden one), and it stays hidden until brought to the front.
    await tap(618, 1400);                       // the pause screen's resume
    await sleep(1500);
    assert.ok(!await standsStill(), 'the run plays again');
    saved = savedLine();
    await client.send('Page.setWebLifecycleState', { state: 'frozen' });
    await sleep(500);
    await client.send('Page.setWebLifecycleState', { state: 'active' });
    await saved;
    const front = await browser.newPage();      // (in front and away again: the page is in sight)
    await front.bringToFront();
    await page.bringToFront();
    await front.close();
    await sleep(1000);
    await shot('paused-frozen');
    assert.ok(await standsStill(), 'the run was paused');
    assert.deepEqual(await page.evaluate(() => window.lifecycle), ['visibilitychange:hidden', 'visibilitychange:visible',
                     'visibilitychange:hidden', 'freeze:hidden', 'resume:hidden', 'visibilitychange:visible']);
});

test('the manifest and the service worker make the page installable', async () => {
    const client = await page.createCDPSession();
    await page.evaluate(() => navigator.serviceWorker.ready);
    const manifest = await client.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the manifest parses cleanly');
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.orientation, 'portrait');
    assert.deepEqual(parsed.icons.map((i) => i.sizes), ['192x192', '512x512']);
    const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'Chromium would offer to install the page');
    assert.ok(consoleLines.some((l) => /^skirmora: lasting storage (granted|not granted)$/.test(l)), 'the page asked to keep its storage');
});

test('with the server stopped, a reload plays from the service worker', { timeout: 120000 }, async () => {
    assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the worker controls the page');
    const fragments = await stored('PLAYERSHURIKENFRAGCNT');
    for (const s of [server, services]) {
        s.close();
        s.closeAllConnections();
    }
    const menu = menuShown();
    await page.reload();
    await menu;
    await sleep(2000);
    await shot('offline-menu');
    assert.equal(await stored('PLAYERSHURIKENFRAGCNT'), fragments, 'the player is the one who played');
    await startRun();
});

// The run's state after each frame, from the game (Module.onFrame): the frame's number and the dump's
// "run" object (barX, leftTime, phase).
async function watchRun() {
    await page.evaluate(() => {
        window.runState = null;
        Module.onFrame = (frame, state) => { window.runState = { frame, ...JSON.parse(state).run }; };
    });
    await sleep(100);
}
const runState = () => page.evaluate(() => window.runState);
const canvasBox = () => page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
});
// Whether the run's clock goes on over half a second (a paused run's stands).
async function clockRuns() {
    const a = await runState();
    await sleep(500);
    const b = await runState();
    return b.phase === 'playing' && b.leftTime < a.leftTime;
}
// The bar's x after `act`, less its x before, in design units: once the bar has come within `near`
// of `expected` and ten more frames have run (Chromium may hold a finger's first moves a while), or
// after 3 s.
async function barMove(act, expected, near) {
    const before = await runState();
    await act();
    const started = Date.now();
    let now = before;
    while (Math.abs(now.barX - before.barX - expected) > near && Date.now() - started < 3000) {
        await sleep(10);
        now = await runState();
    }
    while ((await runState()).frame < now.frame + 10) await sleep(10);
    return (await runState()).barX - before.barX;
}
// A touch's page pixel in design units: SDL places touches on whole pixels of the canvas.
const designPerPixel = async () => 1242 / (await canvasBox()).width;

test('a second finger is ignored while the first is down, and the bar follows a drag', { timeout: 60000 }, async () => {
    await watchRun();
    assert.ok(await clockRuns(), 'the run plays');
    // The most fingers the page saw on the glass at once.
    await page.evaluate(() => {
        window.mostFingers = 0;
        window.addEventListener('touchstart', (e) => { window.mostFingers = Math.max(window.mostFingers, e.touches.length); }, { capture: true });
    });
    const unit = await designPerPixel(), near = 2 * unit;
    const first = await at(621, 1700), pause = await at(1126, 95);
    const finger = await page.touchscreen.touchStart(first.x, first.y);
    try {
        // While the first finger is down: a second on the pause button, slid and lifted, and a quick
        // tap of a third there; then the first slides. Touches arrive in order, so once the first
        // finger's slide has moved the bar, what the others did has arrived too.
        const moved = await barMove(async () => {
            const second = await page.touchscreen.touchStart(pause.x, pause.y);
            await second.move(pause.x - 60, pause.y + 20);
            await second.end();
            const third = await page.touchscreen.touchStart(pause.x, pause.y);
            await sleep(50);
            await third.end();
            await finger.move(first.x + 40, first.y);
        }, 40 * unit, near);
        assert.equal(await page.evaluate(() => window.mostFingers), 2, 'two fingers were down at once');
        assert.ok(Math.abs(moved - 40 * unit) <= near, `the bar followed the first finger only: ${moved}`);
        assert.ok(await clockRuns(), 'a second finger pressed the pause button');
        const back = await barMove(() => finger.move(first.x - 40, first.y), -80 * unit, near);
        assert.ok(Math.abs(back + 80 * unit) <= near, `the first finger drives the bar after the others have gone: ${back}`);
    } finally {
        await finger.end();         // (a finger left down would hold every later touch)
    }

    // A whole drag, frame by frame, from a new touch.
    const moved = await barMove(() => drag(621, 900, 1700), 279, near);
    assert.ok(Math.abs(moved - 279) <= near, `the bar followed the drag: ${moved}`);
    assert.ok(await clockRuns(), 'the run plays on');
});

test('turned sideways the game stays upright in the middle and plays by touch; turned back it fills the width', { timeout: 60000 }, async () => {
    // (Puppeteer turns the screen with Emulation.setDeviceMetricsOverride and its screenOrientation.)
    await page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: true });
    await sleep(1000);
    assert.equal(await page.evaluate(() => screen.orientation.type), 'landscape-primary');
    const side = await canvasBox();
    assert.deepEqual([side.top, side.height, side.width], [0, 412, Math.floor(412 * 1242 / 2208)], 'upright, as tall as the screen');
    assert.ok(Math.abs(side.left - (915 - side.width) / 2) <= 1, `in the middle: ${side.left}`);
    // Beside it the page's background and nothing else; on it the game.
    await shot('landscape');
    const colours = { beside: new Set(), game: 0, onGame: 0 };
    for (const { x, colour } of await screenColours()) {
        if (x < side.left - 1 || x > side.left + side.width + 1) colours.beside.add(colour);
        else if (x > side.left + 1 && x < side.left + side.width - 1) {
            ++colours.game;
            if (colour !== '5,6,10' && colour !== '0,0,0') ++colours.onGame;
        }
    }
    colours.beside = [...colours.beside];
    colours.drawn = colours.onGame / colours.game;
    assert.deepEqual(colours.beside, ['5,6,10'], 'only the page\'s background beside the game');
    assert.ok(colours.drawn > 0.5, `the game is drawn: ${colours.drawn}`);
    // Taps land where the picture shows the buttons: pause, the pause screen's home, the menu's start
    // and the stage pop-up's start.
    await tap(1126, 95);
    await sleep(800);
    assert.ok(!await clockRuns(), 'the tap on the pause button paused the run');
    await shot('landscape-pause');
    const menu = menuShown();
    await tap(871, 1104);
    await menu;
    await sleep(2000);
    await shot('landscape-menu');
    const run = runShown();
    await tap(790, 2020);
    await sleep(2500);
    await tap(740, 1960);
    await run;

    await page.setViewport(phone);
    await sleep(1000);
    assert.equal(await page.evaluate(() => screen.orientation.type), 'portrait-primary');
    const upright = await canvasBox();
    assert.deepEqual([upright.left, upright.width, upright.height], [0, 412, Math.floor(412 * 2208 / 1242)], 'the whole width again');
    assert.ok(Math.abs(upright.top - (915 - upright.height) / 2) <= 1, `in the middle: ${upright.top}`);
    await watchRun();
    while ((await runState()).phase !== 'playing') await sleep(50);
    const near = 2 * await designPerPixel();
    const moved = await barMove(() => drag(621, 400, 1700), -221, near);
    assert.ok(Math.abs(moved + 221) <= near, `the bar followed the drag: ${moved}`);
});

test('no console error or uncaught exception but what offline play brings', () => {
    // Offline, only what cannot be reached is reported: the maker's services and the settings file the
    // address names (never fetched while the worker was in charge). Chromium also says touchstart
    // cannot be cancelled where the page already forbids every touch gesture.
    const expected = /^console error: (Failed to load resource: net::|skirmora: the settings file phone\.conf could not be read|Ignored attempt to cancel a touch(start|end) event)/;
    assert.deepEqual(problems.filter((p) => !expected.test(p)), []);
});
