// A built page's files as a static host serves them: the types a browser needs for wasm and the
// manifest, and a file's .gz (tools/web/pack-assets.mjs) in its place when the browser accepts gzip.
// Used by ./dev web --serve, the tour, the load benchmark and the page's tests.
import fs from 'node:fs';
import path from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.data': 'application/octet-stream', '.pack': 'application/octet-stream', '.png': 'image/png',
    '.conf': 'text/plain; charset=utf-8', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
};

// The page file a request names, or null (outside the page, missing, not a file).
export function pageFile(root, request) {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(path.resolve(root), name === '/' ? 'index.html' : name);
    if (!file.startsWith(path.resolve(root) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) return null;
    return file;
}

// Answers with the file (404 when there is none).
export function servePageFile(root, request, answer) {
    const file = pageFile(root, request);
    if (!file) {
        answer.writeHead(404, { 'Content-Type': 'text/plain' });
        answer.end('not found\n');
        return;
    }
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '') && fs.existsSync(file + '.gz');
    const sent = gzip ? file + '.gz' : file;
    answer.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': fs.statSync(sent).size,
        'Cache-Control': 'no-cache',
        'Vary': 'Accept-Encoding',
        ...(gzip ? { 'Content-Encoding': 'gzip' } : {}),
    });
    fs.createReadStream(sent).pipe(answer);
}
