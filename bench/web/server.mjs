// SPDX-License-Identifier: GPL-3.0-or-later
// A static server of a folder for the web benchmarks, on a free port of this machine. It
// compresses text with gzip, as a web host does, answers "not modified" to a browser that has the
// file, and counts the bytes of the bodies it sends, as sent (server.bytes).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
};
const compressed = new Set(['.html', '.css', '.js', '.wasm', '.webmanifest', '.svg']);

// The file of the folder that the request's path names, or null when it names none.
function fileOf(folder, request) {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).slice(1);
    const file = path.join(folder, name || 'index.html');
    const inside = path.relative(folder, file);
    if (inside.startsWith('..') || path.isAbsolute(inside)) return null;
    return fs.existsSync(file) && fs.statSync(file).isFile() ? file : null;
}

// Resolves to the listening server; its address is http://127.0.0.1:server.address().port/.
export function serve(folder) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        const file = fileOf(root, request);
        if (file === null) {
            response.writeHead(404).end();
            return;
        }
        const modified = fs.statSync(file).mtime.toUTCString();
        if (request.headers['if-modified-since'] === modified) {
            response.writeHead(304).end();
            return;
        }
        const extension = path.extname(file);
        let body = fs.readFileSync(file);
        const headers = {
            'Content-Type': types[extension] ?? 'application/octet-stream',
            'Last-Modified': modified,
        };
        if (compressed.has(extension) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
            body = zlib.gzipSync(body);
            headers['Content-Encoding'] = 'gzip';
        }
        server.bytes += body.length;
        response.writeHead(200, headers).end(body);
    });
    server.bytes = 0;
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}
