// Under node the game's shipped files (assets/, skirmora.conf) lie beside this script, as beside the
// desktop program.
Module['shippedDir'] = __dirname + '/';

// Node has no XMLHttpRequest, which emscripten's fetch speaks: this one carries the same GET over
// node's own http and https clients (status, body, time-out, progress), so the game's requests reach
// a server under node as they do in a page.
if (typeof XMLHttpRequest === 'undefined') {
    globalThis.XMLHttpRequest = class {
        constructor() {
            this.readyState = 0; this.status = 0; this.statusText = ''; this.response = null;
            this.timeout = 0; this.responseType = ''; this.withCredentials = false; this.responseURL = '';
        }
        open(method, url) { this.method = method; this.url = url; this.readyState = 1; }
        setRequestHeader() {}
        overrideMimeType() {}
        getAllResponseHeaders() { return ''; }
        abort() { this.aborted = true; if (this.request) this.request.destroy(); }
        send() {
            const client = this.url.startsWith('https:') ? require('https') : require('http');
            const fail = (handler) => {
                if (this.aborted || this.finished) return;
                this.finished = true; this.readyState = 4; this.status = 0;
                if (handler) handler.call(this, {});
            };
            try {
                this.request = client.get(this.url, (answer) => {
                    this.status = answer.statusCode; this.statusText = answer.statusMessage || '';
                    this.readyState = 2; if (this.onreadystatechange) this.onreadystatechange({});
                    const total = Number(answer.headers['content-length'] || 0);
                    const parts = []; let loaded = 0;
                    answer.on('data', (part) => {
                        parts.push(part); loaded += part.length; this.readyState = 3;
                        if (this.onprogress) this.onprogress({ loaded, total, lengthComputable: total > 0 });
                    });
                    answer.on('end', () => {
                        if (this.aborted || this.finished) return;
                        this.finished = true;
                        const body = Buffer.concat(parts);
                        this.response = body.buffer.slice(body.byteOffset, body.byteOffset + body.length);
                        this.readyState = 4; if (this.onreadystatechange) this.onreadystatechange({});
                        if (this.onload) this.onload({ loaded, total });
                    });
                    answer.on('error', () => fail(this.onerror));
                });
                this.request.on('error', () => fail(this.onerror));
                if (this.timeout > 0) {
                    this.request.setTimeout(this.timeout, () => { fail(this.ontimeout); this.request.destroy(); });
                }
            } catch (e) {
                setTimeout(() => fail(this.onerror), 0);
            }
        }
    };
}
