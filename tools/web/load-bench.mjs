// The page's first screen over a slow network: node tools/web/load-bench.mjs PAGE_DIR [ROUNDS]
// (./dev bench). Debian's headless Chromium opens the page from a loopback server (the files as a host
// serves them, gzip included) with the network throttled to 10 Mbit/s through the DevTools protocol,
// a fresh profile each round. Measured up to the page's first frame (the splash; the page marks it
// "skirmora-first-frame"): the bytes transferred before it and its time from the start of loading.
// Prints the median of the rounds with the targets.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { servePageFile } from './static-files.mjs';

const [pageDir, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 3);
const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, '../../tests/web/package.json'));
const puppeteer = require('puppeteer-core');
const bitsPerSecond = 10e6;
const targets = { megabytes: 2.5, seconds: 2.5 };

const server = http.createServer((request, answer) => servePageFile(pageDir, request, answer));
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const address = `http://127.0.0.1:${server.address().port}/`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const bytes = [], seconds = [];
for (let round = 0; round < rounds; ++round) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skirmora-load-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
        args: ['--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
    });
    const page = await browser.newPage();
    await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    const client = await page.createCDPSession();
    await client.send('Network.enable');
    await client.send('Network.setCacheDisabled', { cacheDisabled: true });
    await client.send('Network.emulateNetworkConditions', {
        offline: false, latency: 0, downloadThroughput: bitsPerSecond / 8, uploadThroughput: bitsPerSecond / 8,
    });
    await page.goto(address, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => performance.getEntriesByName('skirmora-first-frame').length > 0, { timeout: 120000 });
    const markMs = await page.evaluate(() => performance.getEntriesByName('skirmora-first-frame')[0].startTime);
    // (Sizes from the page's own resource timing: what each finished transfer took on the wire.)
    const transferred = await page.evaluate(() => {
        const marked = performance.getEntriesByName('skirmora-first-frame')[0].startTime;
        return [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
            .filter((entry) => entry.responseEnd <= marked).reduce((sum, entry) => sum + entry.transferSize, 0);
    });
    bytes.push(transferred);
    seconds.push(markMs / 1000);
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
}
server.close();
const mb = median(bytes) / 1e6, s = median(seconds);
console.log(`web bench: bytes before the splash's first frame ${mb.toFixed(2)} MB (target <= ${targets.megabytes} MB), ` +
            `rounds ${bytes.map((b) => (b / 1e6).toFixed(2)).join(' ')}`);
console.log(`web bench: splash's first frame at 10 Mbit/s ${s.toFixed(2)} s after loading began (target <= ${targets.seconds} s), ` +
            `rounds ${seconds.map((v) => v.toFixed(2)).join(' ')}`);
