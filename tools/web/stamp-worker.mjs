// Writes the page's service worker: node tools/web/stamp-worker.mjs TEMPLATE PAGE_DIR FILE...
// Its version hashes the files it caches, so any change to them makes a new worker.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [template, pageDir, ...files] = process.argv.slice(2);
const hash = crypto.createHash('sha256');
for (const file of files) hash.update(file).update(fs.readFileSync(path.join(pageDir, file)));
const text = fs.readFileSync(template, 'utf8')
    .replace('@VERSION@', hash.digest('hex').slice(0, 16))
    .replace('@FILES@', JSON.stringify(['./', ...files]));
fs.writeFileSync(path.join(pageDir, 'service-worker.js'), text);
