// The page's side of the game: where its files are, the lasting data directory, the loading bars and
// the console.
//   /game   the shipped files (assets/, skirmora.conf): index.data, preloaded, then menu.pack and
//           rest.pack (below)
//   /data   the player's data directory, kept in IndexedDB
// A page address may name a settings file to read after the shipped one: ?config=NAME (served
// beside the page), as --config FILE does on the desktop; ?run=N starts a run at stage N, as --run N
// does (the game checks the stage).
Module['shippedDir'] = '/game/';
Module['canvas'] = document.getElementById('canvas');
Module['arguments'] = ['--data-dir', '/data'];

var pageQuery = new URLSearchParams(window.location.search);
var pageConfig = pageQuery.get('config');
var pageRun = pageQuery.get('run');
if (pageRun && /^[0-9]{1,4}$/.test(pageRun)) Module['arguments'].push('--run', pageRun);

// The assets come in three packages (tools/web/make-packs.sh): index.data holds what the splash shows
// and is preloaded before the game starts; menu.pack (what the consent pop-up and the menu show) and
// rest.pack are fetched one after the other once the first frame is drawn, so that nothing competes
// with it, and written under /game/assets. The console says "skirmora: assets package NAME in". The
// game waits for "menu" before the splash hands over (Module.assetPackArrived); the page holds every
// touch and key until "rest" is in, so nothing a player opens finds a file missing. A run started from
// the address (?run=N) needs everything at once: its game starts after all three.
var packsArrived = {};
var packsLoading = null;
Module['assetPackArrived'] = function (name) { return !!packsArrived[name]; };
function loadPack(pack, shown, total) {
    return fetch(pack.file).then(async function (answer) {
        if (!answer.ok) throw new Error(pack.file + ': status ' + answer.status);
        var data = new Uint8Array(pack.bytes), at = 0;
        var reader = answer.body.getReader();
        for (;;) {
            var part = await reader.read();
            if (part.done) break;
            if (at + part.value.length > data.length) throw new Error(pack.file + ' is longer than packs.json says');
            data.set(part.value, at);
            at += part.value.length;
            showMore(shown + at, total);
        }
        if (at !== data.length) throw new Error(pack.file + ' ended after ' + at + ' of ' + data.length + ' bytes');
        var offset = 0;
        pack.files.forEach(function (entry) {
            var file = '/game/assets/' + entry[0];
            FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
            FS.writeFile(file, data.subarray(offset, offset + entry[1]));
            offset += entry[1];
        });
        packsArrived[pack.name] = true;
        console.log('skirmora: assets package ' + pack.name + ' in');
    });
}
function loadPacks() {
    if (packsLoading) return packsLoading;
    // (A failed transfer is tried again: the player waits on the splash or the held menu meanwhile.)
    var attempt = function () {
        return fetch('packs.json').then(function (answer) {
            if (!answer.ok) throw new Error('packs.json: status ' + answer.status);
            return answer.json();
        }).then(async function (index) {
            var total = index.packs.reduce(function (sum, pack) { return sum + pack.bytes; }, 0), shown = 0;
            for (var pack of index.packs) {
                if (!packsArrived[pack.name]) await loadPack(pack, shown, total);
                shown += pack.bytes;
            }
        }).catch(function (error) {
            console.warn('skirmora: the assets did not arrive (' + error.message + '); trying again');
            return new Promise(function (resolve) { setTimeout(resolve, 3000); }).then(attempt);
        });
    };
    packsLoading = attempt().then(assetsAllIn);
    return packsLoading;
}
var firstFrameSeen = false;
Module['postMainLoop'] = function () {
    if (firstFrameSeen) return;
    firstFrameSeen = true;
    performance.mark('skirmora-first-frame');
    console.log('skirmora: first frame drawn');
    loadPacks();
};

// (Pushed, not set: the assets' preload waits in the same list.)
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
    if (pageRun) {
        addRunDependency('asset-packages');
        loadPacks().then(function () { removeRunDependency('asset-packages'); });
    }
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('player-data');
    FS.syncfs(true, function (error) {
        if (error) console.error('skirmora: the saved data could not be read: ' + error);
        removeRunDependency('player-data');
    });
    if (pageConfig && /^[A-Za-z0-9._-]+$/.test(pageConfig)) {
        addRunDependency('page-config');
        fetch(pageConfig).then(function (answer) {
            if (!answer.ok) throw new Error('status ' + answer.status);
            return answer.text();
        }).then(function (text) {
            FS.writeFile('/tmp/page.conf', text);
            Module['arguments'].push('--config', '/tmp/page.conf');
        }).catch(function (error) {
            console.error('skirmora: the settings file ' + pageConfig + ' could not be read: ' + error);
        }).finally(function () {
            removeRunDependency('page-config');
        });
    }
});

// Every committed save ends in a copy of /data to IndexedDB; the console says which commits a copy
// holds ("data saved to IndexedDB up to commit N"), after which closing the tab loses none of them.
// Commits during a copy are taken by one more copy after it.
var persisting = false, persistAgain = false;
Module['commits'] = 0;
Module['persistData'] = function () {
    Module['commits']++;
    if (persisting) {
        persistAgain = true;
        return;
    }
    persisting = true;
    var upTo = Module['commits'];
    FS.syncfs(false, function (error) {
        persisting = false;
        if (error) console.error('skirmora: saving to IndexedDB failed: ' + error);
        else console.log('skirmora: data saved to IndexedDB up to commit ' + upTo);
        if (persistAgain) {
            persistAgain = false;
            Module['commits']--;         // (counted already)
            Module['persistData']();
        }
    });
};

// The game's own log: its errors are the console's errors, the rest plain lines.
Module['print'] = function (text) { console.log(text); };
var lastError = '';
Module['printErr'] = function (text) {
    if (/^\[error\]/.test(text)) {
        lastError = text.replace(/^\[error\] /, '');
        console.error(text);
    } else if (/^\[warning\]/.test(text)) console.warn(text);
    else console.log(text);
};

// The first loading bar follows the wasm and index.data together (the page holds their sizes, stamped
// at build: firstBytes): index.data through emscripten's "Downloading data... (LOADED/TOTAL)", the
// wasm through a count of its bytes as they stream into the compiler.
var firstLoaded = { wasm: 0, data: 0 };
function showFirst() {
    var loaded = firstLoaded.wasm + firstLoaded.data, total = Math.max(firstBytes, loaded);
    document.getElementById('fill').style.width = (total ? 100 * loaded / total : 0) + '%';
    document.getElementById('bytes').textContent = megabytes(loaded) + ' of ' + megabytes(total);
}
Module['setStatus'] = function (text) {
    var match = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (match) {
        firstLoaded.data = Number(match[1]);
        showFirst();
    } else if (!text) {
        document.getElementById('loading').style.display = 'none';
    }
};
Module['instantiateWasm'] = function (imports, receive) {
    fetch(locateFile('index.wasm'), { credentials: 'same-origin' }).then(function (answer) {
        if (!answer.ok) throw new Error('index.wasm: status ' + answer.status);
        var counted = answer.body.pipeThrough(new TransformStream({
            transform: function (chunk, out) {
                firstLoaded.wasm += chunk.length;
                showFirst();
                out.enqueue(chunk);
            },
        }));
        return WebAssembly.instantiateStreaming(new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }), imports);
    }).then(function (result) {
        receive(result.instance, result.module);
    }).catch(function (error) {
        abort('the game could not be loaded (' + error.message + ')');
    });
    return {};
};
Module['onRuntimeInitialized'] = function () {
    document.getElementById('loading').style.display = 'none';
    document.getElementById('canvas').focus();
};
// Until every package is in: a thin bar at the foot of the screen, and no touch or key reaches the game.
function showMore(loaded, total) {
    document.getElementById('more').style.display = 'block';
    document.getElementById('more-fill').style.width = (total ? 100 * loaded / total : 0) + '%';
    document.getElementById('more-bytes').textContent = 'Loading ' + megabytes(loaded) + ' of ' + megabytes(total);
}
function holdKey(event) {
    if (packsArrived['rest']) return;
    event.stopImmediatePropagation();
    if (event.type === 'keydown') answerHeld();
}
// A held touch or key pulses the bar and says why nothing moved, so the screen does not feel dead.
function answerHeld() {
    var more = document.getElementById('more');
    more.style.display = 'block';
    document.getElementById('more-wait').style.display = 'block';
    more.classList.remove('nudged');
    void more.offsetWidth;      // (a reflow, so that the pulse plays again on every touch)
    more.classList.add('nudged');
}
document.getElementById('hold').addEventListener('pointerdown', answerHeld);
['keydown', 'keyup', 'keypress'].forEach(function (name) { window.addEventListener(name, holdKey, true); });
function assetsAllIn() {
    document.getElementById('more').style.display = 'none';
    document.getElementById('hold').style.display = 'none';
    keepForOffline();
}
// A game that stops before its first frame (an address with a stage out of range, data it cannot
// open) returns from main with its status; without a word the page would stay black.
Module['postRun'] = Module['postRun'] || [];
Module['postRun'].push(function () {
    if (EXITSTATUS) showMessage('Skirmora could not start: ' + (lastError || 'status ' + EXITSTATUS) + '.');
});
Module['onAbort'] = function (what) {
    showMessage('Skirmora stopped: ' + what + '. Reload the page to play again.');
};

// A replay the game saved is handed to the browser as a download.
Module['downloadFile'] = function (path) {
    var data = FS.readFile(path);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([data], { type: 'text/plain' }));
    link.download = path.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
};
