// Serves a built page on 127.0.0.1: node tools/web/serve.mjs DIR [PORT] (./dev web --serve [PORT]).
// Static files only, with the types a browser needs for wasm; the address is printed once listening.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const root = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 8080);
const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.data': 'application/octet-stream', '.png': 'image/png', '.conf': 'text/plain; charset=utf-8',
    '.json': 'application/json',
};

const server = http.createServer((request, answer) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
        answer.writeHead(404, { 'Content-Type': 'text/plain' });
        answer.end('not found\n');
        return;
    }
    answer.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': fs.statSync(file).size,
        'Cache-Control': 'no-cache',
    });
    fs.createReadStream(file).pipe(answer);
});
server.listen(port, '127.0.0.1', () => {
    console.log(`serving ${root} at http://127.0.0.1:${server.address().port}/`);
});
