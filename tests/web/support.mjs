// What the page's tests share.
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
