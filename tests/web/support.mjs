// What the page's tests share.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Resolves when `lines` (the page's console, appended to as it logs) gains a line matching `pattern`
// from now on; rejects after `seconds`.
export function waitForLine(lines, pattern, seconds = 30) {
    const from = lines.length;
    return new Promise((resolve, reject) => {
        const started = Date.now();
        const look = () => {
            const found = lines.slice(from).find((l) => pattern.test(l));
            if (found) return resolve(found);
            if (Date.now() - started > seconds * 1000) return reject(new Error(`no console line ${pattern} in ${seconds} s`));
            setTimeout(look, 50);
        };
        look();
    });
}

// The player's stored row NAME, read from the page's own data directory (copied into WORK to open it).
export async function storedRow(page, work, name) {
    const bytes = await page.evaluate(() => Array.from(Module.FS.readFile('/data/UserData.sqlite')));
    const file = path.join(work, 'read.sqlite');
    fs.writeFileSync(file, Buffer.from(bytes));
    return execFileSync('sqlite3', [file, `select DATA from PLAYERDATATABLE where NAME = '${name}'`], { encoding: 'utf8' }).trim();
}

// Whether the page shows the same picture twice, half a second apart (a paused run stands still).
export async function standsStillOn(page) {
    const a = await page.screenshot({ encoding: 'base64' });
    await sleep(500);
    return a === await page.screenshot({ encoding: 'base64' });
}
