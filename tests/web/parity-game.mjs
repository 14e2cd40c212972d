#!/usr/bin/env node
// Stands in for the game binary in a scenario test (SKIRMORA_GAME_PROGRAM): runs the desktop build and
// the wasm build under node side by side with the same arguments, the wasm one on a copy of the data
// directory and writing its files beside the desktop's with ".web" added, then checks that both wrote
// the same: exit status, every dump, the database's rows, the settings file and the host-call log.
// The desktop's output and files are what the test then reads; a difference exits 97 and says where.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const desktop = process.env.SKIRMORA_DESKTOP_BINARY;
const wasm = process.env.SKIRMORA_WASM_GAME;
if (!desktop || !wasm || !fs.existsSync(wasm)) {
    console.error(`parity: needs SKIRMORA_DESKTOP_BINARY and SKIRMORA_WASM_GAME (${wasm}; ./dev web builds it)`);
    process.exit(98);
}
const args = process.argv.slice(2);
const web = (file) => file.replace(/\/+$/, '') + '.web';
const outputs = [];                        // files both write: [desktop's, wasm's]
const webArgs = [...args];
let dataDir = null;
for (let i = 0; i < args.length - 1; ++i) {
    const value = args[i + 1];
    if (args[i] === '--data-dir') {
        dataDir = value;
        webArgs[i + 1] = web(value);
    } else if (args[i] === '--script') {
        // Every file the script writes goes beside the desktop's.
        const lines = fs.readFileSync(value, 'utf8').split('\n').map((line) => {
            const m = /^(\s*)(dump|screenshot)(\s+)(\S.*)$/.exec(line);
            if (!m) return line;
            if (m[2] === 'dump') outputs.push([m[4], web(m[4])]);
            return `${m[1]}${m[2]}${m[3]}${web(m[4])}`;
        });
        fs.writeFileSync(web(value), lines.join('\n'));
        webArgs[i + 1] = web(value);
    } else if (args[i] === '--dump') {
        outputs.push([value, web(value)]);
        webArgs[i + 1] = web(value);
    } else if (args[i] === '--record' || args[i] === '--screenshot') {
        webArgs[i + 1] = web(value);
    }
}
if (dataDir) {
    fs.rmSync(web(dataDir), { recursive: true, force: true });
    if (fs.existsSync(dataDir)) fs.cpSync(dataDir, web(dataDir), { recursive: true });
}

function run(program, programArgs, quiet) {
    return new Promise((resolve) => {
        const child = spawn(program, programArgs, { stdio: quiet ? ['ignore', 'pipe', 'pipe'] : 'inherit' });
        let log = '';
        if (quiet) {
            child.stdout.on('data', (d) => { log += d; });
            child.stderr.on('data', (d) => { log += d; });
        }
        child.on('close', (code, signal) => resolve({ code, signal, log }));
    });
}

const [ours, theirs] = await Promise.all([
    run(desktop, args, false),
    run(process.execPath, ['--no-experimental-fetch', wasm, ...webArgs], true),
]);

const problems = [];
if (ours.code !== theirs.code) problems.push(`exit status ${ours.code} on the desktop, ${theirs.code} in wasm`);
const firstDifference = (a, b) => {
    const x = a.split('\n'), y = b.split('\n');
    for (let i = 0; i < Math.max(x.length, y.length); ++i) {
        if (x[i] !== y[i]) {
            // The nearest keys above say which value it is.
            const keys = x.slice(Math.max(0, i - 40), i).filter((l) => l.includes('"')).slice(-3).map((l) => l.trim()).join(' ');
            return `line ${i + 1} (after ${keys}): desktop ${JSON.stringify((x[i] ?? '').slice(0, 300))}, wasm ${JSON.stringify((y[i] ?? '').slice(0, 300))}`;
        }
        if (false) return `line ${i + 1}: desktop ${JSON.stringify((x[i] ?? '').slice(0, 300))}, wasm ${JSON.stringify((y[i] ?? '').slice(0, 300))}`;
    }
    return 'same lines';
};
const compareText = (name, a, b) => {
    if (a !== b) problems.push(`${name} differs, ${firstDifference(a, b)}`);
};
const readOr = (file) => (fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '(missing)');
for (const [a, b] of outputs) compareText(a, readOr(a), readOr(b));
if (dataDir) {
    const rows = (dir) => {
        const db = path.join(dir, 'UserData.sqlite');
        if (!fs.existsSync(db)) return '(no database)';
        return execFileSync('sqlite3', ['-batch', db, '.dump'], { encoding: 'utf8' });
    };
    compareText('UserData.sqlite', rows(dataDir), rows(web(dataDir)));
    for (const name of ['usersettings.conf', 'host-calls.jsonl']) {
        compareText(name, readOr(path.join(dataDir, name)), readOr(path.join(web(dataDir), name)));
    }
}
if (problems.length) {
    console.error(`parity: the wasm game differs from the desktop's (${args.join(' ')}):`);
    for (const p of problems) console.error(`parity:   ${p}`);
    console.error(`parity: wasm's log:\n${theirs.log.slice(-3000)}`);
    process.exit(97);
}
if (ours.signal) process.kill(process.pid, ours.signal);
process.exit(ours.code ?? 1);
