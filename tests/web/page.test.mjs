// The page in a real headless Chromium (Debian's), driven through the DevTools protocol by
// puppeteer-core, served from a loopback server that also stands for the maker's services (with CORS
// headers). One player's story in order: the menu draws as the desktop draws it, a click buys an
// upgrade, a reload and a browser restart keep it, a tab closed right after the flush line of a
// payment keeps it, and the consent flow reached the server; no console error, no uncaught exception,
// and every request of the page answered on loopback.
//   WEB_PAGE_DIR             the built page (build-web/page)
//   SKIRMORA_DESKTOP_BINARY  the desktop game, for the reference screenshot
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFile, execFileSync } from 'node:child_process';
import { promisify } from 'node:util';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { sleep, waitForLine } from './support.mjs';

const pageDir = process.env.WEB_PAGE_DIR;
const desktop = process.env.SKIRMORA_DESKTOP_BINARY;
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'skirmora-page-'));
const profile = path.join(work, 'profile');
// The design size at half scale: the page's canvas then has exactly this size.
const viewport = { width: 621, height: 1104 };

// --- two loopback servers: the page's (its files, the test's settings file) and, on another port so
// another origin, the maker's services, which answer with CORS headers ------------------------------
const requests = [];                 // every request the services saw: { url, origin }
let server, base, services, servicesBase;
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png' };
function serveServices(request, answer) {
    const url = new URL(request.url, servicesBase);
    requests.push({ url: url.pathname + url.search, origin: request.headers.origin || '' });
    const cors = { 'Access-Control-Allow-Origin': request.headers.origin || '*' };
    const json = (body) => { answer.writeHead(200, { ...cors, 'Content-Type': 'application/json' }); answer.end(body); };
    if (url.pathname.includes('/privacyPolicy/')) return json('{"success":true,"accepted":false,"version":1,"privacyPolicy":"Policy one"}');
    if (url.pathname.includes('/i/android/')) return json('{"uuid":"inst-1"}');
    return json('{}');
}
const pageRequests = [];
function serve(request, answer) {
    const url = new URL(request.url, base);
    pageRequests.push(url.pathname);
    if (url.pathname === '/test.conf') {
        answer.writeHead(200, { 'Content-Type': 'text/plain' });
        return answer.end(settingsFile());
    }
    if (url.pathname === '/desktop-menu.png') {
        answer.writeHead(200, { 'Content-Type': 'image/png' });
        return answer.end(fs.readFileSync(path.join(work, 'desktop-menu.png')));
    }
    const file = path.join(pageDir, url.pathname === '/' ? 'index.html' : url.pathname);
    if (!file.startsWith(pageDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
        answer.writeHead(404);
        return answer.end();
    }
    answer.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(answer);
}
function settingsFile() {
    return `policy_url = ${servicesBase}/v3/privacyPolicy/\npolicy_url_dev = ${servicesBase}/dev/v3/privacyPolicy/\n` +
        `log_server_url = ${servicesBase}\nhost_country_code = US\nhost_install_referrer = \n`;
}

// --- the browser ---------------------------------------------------------------------------------
let browser;
const problems = [];                 // console errors, uncaught exceptions, failed or outside requests
const consoleLines = [];
async function launch() {
    browser = await puppeteer.launch({
        executablePath: chromium, headless: true, userDataDir: profile,
        args: ['--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required', '--no-first-run',
               '--disable-background-networking', '--disable-component-update',
               ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
    });
}
async function openPage(size) {
    const page = await browser.newPage();
    await page.setViewport(size);
    page.on('console', (m) => {
        consoleLines.push(m.text());
        if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
    });
    page.on('pageerror', (e) => problems.push(`uncaught: ${e.message}`));
    page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
    page.on('request', (r) => {
        const url = r.url();
        if (![base, servicesBase, 'blob:', 'data:'].some((start) => url.startsWith(start))) {
            problems.push(`request outside loopback: ${url}`);
        }
    });
    page.on('response', (r) => {
        if (r.status() >= 400) problems.push(`request answered ${r.status()}: ${r.url()}`);
    });
    return page;
}
// Resolves when the console shows a line matching `pattern` from now on.
const consoleLine = (pattern, seconds) => waitForLine(consoleLines, pattern, seconds);
// The menu is up once the main scene reports itself; its entrance has settled 2 s later.
async function openMenu(size = viewport) {
    const page = await openPage(size);
    const menu = consoleLine(/"callAnalytics","args":\["MAINSCENE"\]/);
    await page.goto(`${base}/?config=test.conf`);
    await menu;
    await sleep(2000);
    return page;
}
// Clicks at (x, y) and resolves once a copy to IndexedDB holds a commit made after the click.
async function clickAndPersist(page, x, y) {
    const before = await page.evaluate(() => Module.commits);
    const from = consoleLines.length;
    await page.mouse.click(x, y);
    for (const started = Date.now(); Date.now() - started < 20000; await sleep(20)) {
        const line = consoleLines.slice(from).map((l) => /data saved to IndexedDB up to commit (\d+)/.exec(l)).find((m) => m && Number(m[1]) > before);
        if (line) return;
    }
    throw new Error('no copy to IndexedDB after the click');
}
// The player's stored row NAME, read from the page's own data directory.
async function stored(page, name) {
    const bytes = await page.evaluate(() => Array.from(Module.FS.readFile('/data/UserData.sqlite')));
    const file = path.join(work, 'read.sqlite');
    fs.writeFileSync(file, Buffer.from(bytes));
    return execFileSync('sqlite3', [file, `select DATA from PLAYERDATATABLE where NAME = '${name}'`], { encoding: 'utf8' }).trim();
}
// The buy button of the first weapon row, in page pixels (design 990, 916 at half scale).
const buyButton = { x: 495, y: 458 };

before(async () => {
    assert.ok(pageDir && fs.existsSync(path.join(pageDir, 'index.html')), `no page in ${pageDir} (./dev web builds it)`);
    assert.ok(desktop && fs.existsSync(desktop), 'SKIRMORA_DESKTOP_BINARY names the desktop game');
    server = http.createServer(serve);
    await new Promise((r) => server.listen(0, '127.0.0.1', r));
    base = `http://127.0.0.1:${server.address().port}`;
    services = http.createServer(serveServices);
    await new Promise((r) => services.listen(0, '127.0.0.1', r));
    servicesBase = `http://127.0.0.1:${services.address().port}`;
    await launch();
});
after(async () => {
    if (browser) await browser.close();
    if (server) server.close();
    if (services) services.close();
    fs.rmSync(work, { recursive: true, force: true });
});

test('the menu draws as the desktop draws the same frame', async () => {
    // The desktop's picture of a new player's menu, 2 s after it opened, with the same settings.
    const data = path.join(work, 'desktop-data');
    fs.writeFileSync(path.join(work, 'test.conf'), settingsFile());
    fs.writeFileSync(path.join(work, 'shot.txt'), `wait 9\nscreenshot ${path.join(work, 'desktop-menu.png')}\nquit\n`);
    // (Not synchronously: this process's server answers the desktop game's requests meanwhile.)
    await promisify(execFile)(desktop, ['--headless', '--data-dir', data, '--config', path.join(work, 'test.conf'),
                                        '--script', path.join(work, 'shot.txt')]);
    // At the design size the page draws the desktop's pixels one to one.
    const design = { width: 1242, height: 2208 };
    const page = await openMenu(design);
    // Both pictures side by side in the browser's own decoder.
    const picture = await page.screenshot({ encoding: 'base64', clip: { x: 0, y: 0, ...design } });
    const result = await page.evaluate(async (size, picture) => {
        const load = (src) => new Promise((resolve, reject) => {
            const image = new Image();
            image.onload = () => resolve(image);
            image.onerror = reject;
            image.src = src;
        });
        const pixels = (image) => {
            const canvas = document.createElement('canvas');
            canvas.width = size.width;
            canvas.height = size.height;
            const context = canvas.getContext('2d');
            context.imageSmoothingQuality = 'high';
            context.drawImage(image, 0, 0, size.width, size.height);
            return context.getImageData(0, 0, size.width, size.height).data;
        };
        const ours = pixels(await load('/desktop-menu.png'));
        const canvas = document.getElementById('canvas');
        const theirs = pixels(await load('data:image/png;base64,' + picture));
        let off = 0;
        for (let i = 0; i < ours.length; i += 4) {
            if (Math.abs(ours[i] - theirs[i]) > 16 || Math.abs(ours[i + 1] - theirs[i + 1]) > 16 ||
                Math.abs(ours[i + 2] - theirs[i + 2]) > 16) ++off;
        }
        return { off, total: ours.length / 4, canvas: [canvas.width, canvas.height] };
    }, design, picture);
    console.log(`menu: ${result.off} of ${result.total} pixels off by more than 16 (canvas ${result.canvas})`);
    assert.ok(result.off <= result.total * 0.01, `${(100 * result.off / result.total).toFixed(2)} % of the pixels differ`);
    await page.close();
});

test('a click buys an upgrade, and a reload and a browser restart keep it', async () => {
    let page = await openMenu();
    assert.equal(await stored(page, 'PLAYERSHURIKENFRAGCNT'), '30');
    await clickAndPersist(page, buyButton.x, buyButton.y);
    assert.equal(await stored(page, 'PLAYERSHURIKENFRAGCNT'), '29', 'the first level costs one fragment');
    await page.screenshot({ path: path.join(work, 'bought.png') });

    await page.reload();
    await consoleLine(/"callAnalytics","args":\["MAINSCENE"\]/);
    assert.equal(await stored(page, 'PLAYERSHURIKENFRAGCNT'), '29', 'a reload keeps the purchase');

    await browser.close();
    await launch();
    page = await openMenu();
    assert.equal(await stored(page, 'PLAYERSHURIKENFRAGCNT'), '29', 'a browser restart keeps the purchase');
    await page.close();
});

test('a tab closed right after the flush line of a payment keeps it', async () => {
    let page = await openMenu();
    const before = Number(await stored(page, 'PLAYERSHURIKENFRAGCNT'));
    await clickAndPersist(page, buyButton.x, buyButton.y);
    await page.close();
    page = await openMenu();
    const now = Number(await stored(page, 'PLAYERSHURIKENFRAGCNT'));
    assert.ok(now < before, `the payment was lost: ${before} fragments before, ${now} after`);
    await page.close();
});

test('the consent flow answered through CORS on loopback', async () => {
    // (The desktop's reference run asks too, with no Origin.)
    const fromPage = requests.filter((r) => r.origin === base);
    assert.ok(fromPage.some((r) => r.url.startsWith('/dev/v3/privacyPolicy/?gameId=20170412&cc=US&version=0')),
              'the page asked for the policy across origins');
    assert.ok(fromPage.some((r) => r.url.startsWith('/v3/l/20170412/i/android/US/')), 'the install was reported');
    assert.ok(fromPage.some((r) => r.url === '/v3/l/20170412/inst-1/a'), 'the answer reached the game: its id came back');
    assert.ok(consoleLines.some((l) => l.includes('consent: ended with result 1')), 'the consent step ended');
    assert.ok(!consoleLines.some((l) => /http: .* failed/.test(l)), 'no request of the game failed');
});

test('a browser without WebGL shows a plain message and loads no game', async () => {
    const plain = await puppeteer.launch({
        executablePath: chromium, headless: true, userDataDir: path.join(work, 'no-webgl'),
        args: ['--disable-webgl', '--no-first-run', '--disable-background-networking', '--disable-component-update',
               ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
    });
    try {
        const page = await plain.newPage();
        const asked = [];
        page.on('request', (r) => asked.push(new URL(r.url()).pathname));
        await page.goto(`${base}/`, { waitUntil: 'load' });
        const message = await page.$eval('#message', (m) => getComputedStyle(m).display !== 'none' ? m.textContent : '');
        assert.match(message, /needs WebGL/);
        assert.ok(!asked.includes('/index.js') && !asked.includes('/index.data'), `the game was loaded: ${asked}`);
    } finally {
        await plain.close();
    }
});

// (Its own page, whose console errors are the point and not the page's problems.)
test('a game that stops before its first frame says why on the page', async () => {
    const page = await browser.newPage();
    try {
        await page.setViewport(viewport);
        await page.goto(`${base}/?run=9999`);
        await page.waitForFunction(() => getComputedStyle(document.getElementById('message')).display !== 'none',
                                   { timeout: 60000 });
        const message = await page.$eval('#message', (m) => m.textContent);
        assert.match(message, /^Skirmora could not start: --run: "9999" is not a stage from 1 to 5001/);
        assert.equal(await page.$eval('#canvas', (c) => getComputedStyle(c).display), 'none');
    } finally {
        await page.close();
    }
});

test('no console error, no uncaught exception, every request answered on loopback', () => {
    assert.deepEqual(problems, []);
    assert.ok(pageRequests.includes('/icon.png'), 'the icon was asked for and served');
});
