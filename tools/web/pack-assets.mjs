// The page's later packages and its compressed files: node tools/web/pack-assets.mjs ASSETS LISTS PAGE
//   LISTS/menu.txt, LISTS/rest.txt (tools/web/make-packs.sh)  ->  PAGE/menu.pack, PAGE/rest.pack: the
//   files one after another, and PAGE/packs.json: each package's file, size and files ([path, bytes]),
//   in the order the page fetches them (page-pre.js writes them under /game/assets); and the size of what
//   comes before the game starts (index.wasm, index.data) into PAGE/index.html, for its first bar.
// Then every file of PAGE that gzip makes notably smaller gets a .gz beside it, which the servers send
// to a browser that accepts it (tools/web/static-files.mjs).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [assets, lists, page] = process.argv.slice(2);
const packs = [];
for (const name of ['menu', 'rest']) {
    const files = fs.readFileSync(path.join(lists, `${name}.txt`), 'utf8').split('\n').filter(Boolean);
    const parts = files.map((file) => fs.readFileSync(path.join(assets, file)));
    const data = Buffer.concat(parts);
    fs.writeFileSync(path.join(page, `${name}.pack`), data);
    packs.push({ name, file: `${name}.pack`, bytes: data.length, files: files.map((file, i) => [file, parts[i].length]) });
}
fs.writeFileSync(path.join(page, 'packs.json'), JSON.stringify({ packs }));
// The first loading bar's total: what comes before the game starts.
const first = ['index.wasm', 'index.data'].reduce((sum, file) => sum + fs.statSync(path.join(page, file)).size, 0);
const html = path.join(page, 'index.html');
fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace(/\/\*@FIRST_BYTES@\*\/\d*/, `/*@FIRST_BYTES@*/${first}`));

for (const file of fs.readdirSync(page)) {
    if (file.endsWith('.gz') || file.endsWith('.png')) continue;
    const full = path.join(page, file);
    if (!fs.statSync(full).isFile()) continue;
    const data = fs.readFileSync(full);
    const packed = zlib.gzipSync(data, { level: 9 });
    if (packed.length < data.length * 0.95) fs.writeFileSync(full + '.gz', packed);
    else fs.rmSync(full + '.gz', { force: true });
}
