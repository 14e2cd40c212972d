// The page's side of the game: where its files are, the lasting data directory, the loading bar and
// the console.
//   /game   the shipped files (assets/, skirmora.conf), preloaded from index.data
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

// (Pushed, not set: the assets' preload waits in the same list.)
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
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
Module['printErr'] = function (text) {
    if (/^\[error\]/.test(text)) console.error(text);
    else if (/^\[warning\]/.test(text)) console.warn(text);
    else console.log(text);
};

// The loading bar follows the assets' download ("Downloading data... (LOADED/TOTAL)").
Module['setStatus'] = function (text) {
    var loading = document.getElementById('loading');
    var match = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (match) {
        var loaded = Number(match[1]), total = Number(match[2]);
        document.getElementById('fill').style.width = (total ? 100 * loaded / total : 0) + '%';
        document.getElementById('bytes').textContent = megabytes(loaded) + ' of ' + megabytes(total);
    } else if (!text) {
        loading.style.display = 'none';
    }
};
Module['onRuntimeInitialized'] = function () {
    document.getElementById('loading').style.display = 'none';
    document.getElementById('canvas').focus();
};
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
