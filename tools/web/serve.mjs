// Serves a built page on 127.0.0.1: node tools/web/serve.mjs DIR [PORT] (./dev web --serve [PORT]).
// Static files only (tools/web/static-files.mjs); the address is printed once listening.
import http from 'node:http';
import path from 'node:path';
import { servePageFile } from './static-files.mjs';

const root = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 8080);
const server = http.createServer((request, answer) => servePageFile(root, request, answer));
server.listen(port, '127.0.0.1', () => {
    console.log(`serving ${root} at http://127.0.0.1:${server.address().port}/`);
});
