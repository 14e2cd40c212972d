// The page's first screen comes before most of its assets: Debian's headless Chromium with a phone's
// screen and touch, the page from a loopback server that sends gzip where the browser accepts it and
// holds menu.pack and rest.pack back until the test lets each go. The splash stays while the menu's
// package is held; the menu shows while the rest is held, and takes no touch; once it is in, a run
// started from the menu plays.
//   WEB_PAGE_DIR   the built page (build-web/page)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { servePageFile } from '../../tools/web/static-files.mjs';
import { sleep, standsStillOn, storedRow, waitForLine } from './support.mjs';

const pageDir = process.env.WEB_PAGE_DIR;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'skirmora-load-'));
const phone = { width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

const release = {}, released = {};
for (const pack of ['menu', 'rest']) released[pack] = new Promise((resolve) => { release[pack] = resolve; });
const requested = [];
let server, browser, page;
before(async () => {
    assert.ok(pageDir && fs.existsSync(path.join(pageDir, 'index.html')), `no page in ${pageDir} (./dev web builds it)`);
    server = http.createServer(async (request, answer) => {
        requested.push(new URL(request.url, 'http://127.0.0.1').pathname);
        const pack = /^\/(menu|rest)\.pack/.exec(request.url);
        if (pack) await released[pack[1]];
        servePageFile(pageDir, request, answer);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: path.join(work, 'profile'),
        args: ['--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required', '--no-first-run',
               '--disable-background-networking', '--disable-component-update',
               ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
    });
});
after(async () => {
    release.menu();
    release.rest();
    if (browser) await browser.close();
    if (server) server.close();
    fs.rmSync(work, { recursive: true, force: true });
});

async function tap(x, y) {      // design coordinates (1242 x 2208)
    const box = await page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    await page.touchscreen.tap(box.left + x * box.width / 1242, box.top + y * box.height / 2208);
}
const stored = (name) => storedRow(page, work, name);
const standsStill = () => standsStillOn(page);

test('the splash waits for the menu\'s package, the menu shows while the rest is held back, a run plays once it is in', { timeout: 120000 }, async () => {
    page = await browser.newPage();
    await page.setViewport(phone);
    const lines = [], problems = [], encodings = {};
    page.on('console', (m) => {
        lines.push(m.text());
        if (m.type() === 'error' || m.type() === 'warn' && /^skirmora:/.test(m.text())) problems.push(m.text());
    });
    page.on('pageerror', (e) => problems.push(`uncaught: ${e.message}`));
    page.on('response', (r) => { encodings[new URL(r.url()).pathname] = r.headers()['content-encoding'] || 'none'; });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await waitForLine(lines, /^skirmora: first frame drawn$/, 60);
    // Past the splash's 6 s: it stays while what the menu shows is still on its way.
    await sleep(8000);
    assert.ok(requested.includes('/menu.pack'), 'the menu\'s package was asked for after the first frame');
    assert.ok(!lines.some((l) => /"MAINSCENE"/.test(l)), 'the menu was built before its files were in');
    const menu = waitForLine(lines, /"callAnalytics","args":\["MAINSCENE"\]/, 30);
    release.menu();
    await menu;
    await sleep(1500);
    assert.ok(requested.includes('/rest.pack'), 'the rest was asked for');
    assert.ok(lines.includes('skirmora: assets package menu in'));
    assert.equal(await page.evaluate(() => Module.assetPackArrived('rest')), false);
    assert.ok(await page.$eval('#more', (e) => getComputedStyle(e).display !== 'none'), 'the bar shows what is still loading');
    // The upgrade the guidance points at, held: nothing bought.
    assert.equal(await stored('PLAYERSHURIKENFRAGCNT'), '30');
    const waitShown = () => page.$eval('#more-wait', (e) => getComputedStyle(e).display !== 'none' && e.textContent);
    assert.equal(await waitShown(), false, 'the bar asked the player to wait before any touch');
    await tap(990, 916);
    // The held touch is answered by the bar, not left dead: it says why nothing happened.
    assert.match(await waitShown() || '', /loading/i, 'a held touch got no answer');
    await sleep(1500);
    assert.equal(await stored('PLAYERSHURIKENFRAGCNT'), '30', 'a touch while the rest was loading reached the game');
    assert.deepEqual(['/', '/index.js', '/index.wasm', '/menu.pack'].map((f) => encodings[f]), ['gzip', 'gzip', 'gzip', 'gzip']);

    const rest = waitForLine(lines, /^skirmora: assets package rest in$/, 30);
    release.rest();
    await rest;
    assert.ok(await page.$eval('#more', (e) => getComputedStyle(e).display === 'none'), 'the bar is gone');
    await tap(990, 916);
    await sleep(1500);
    assert.equal(await stored('PLAYERSHURIKENFRAGCNT'), '29', 'the same touch buys once the rest is in');
    const run = waitForLine(lines, /"callAnalytics","args":\["PLAYING"\]/, 30);
    await tap(790, 2020);                       // start, then the stage pop-up's start
    await sleep(2500);
    await tap(740, 1960);
    await run;
    await sleep(1500);
    assert.ok(!await standsStill(), 'the run plays');
    // (The maker's services are not reachable from the test: the browser reports their failed loads.
    // Chromium also says touchstart cannot be cancelled where the page already forbids every gesture.)
    assert.deepEqual(problems.filter((p) => !/^(Failed to load resource: net::|Ignored attempt to cancel a touch(start|end) event)/.test(p)), []);
});
