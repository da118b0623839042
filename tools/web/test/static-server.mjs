// A static file server on a free loopback port, enough for the web build:
// the files of one folder with their types, nothing outside it, brotli
// or gzip copies where the folder has them.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.data': 'application/octet-stream', '.png': 'image/png', '.css': 'text/css',
    '.svg': 'image/svg+xml', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
};

const COPIES = [
    { encoding: 'br', suffix: '.br', pattern: /\bbr\b/ },
    { encoding: 'gzip', suffix: '.gz', pattern: /\bgzip\b/ },
];

export function serve(root) {
    const base = path.resolve(root);
    const server = http.createServer((req, res) => {
        const wanted = decodeURIComponent(new URL(req.url, 'http://x').pathname);
        const file = path.resolve(base, '.' + (wanted.endsWith('/') ? wanted + 'index.html' : wanted));
        if (!file.startsWith(base + path.sep)) {
            res.writeHead(403).end();
            return;
        }
        // A precompressed copy beside the file is sent to a browser that
        // takes its encoding, brotli's before gzip's, as a static server
        // configured for them does.
        const accepted = req.headers['accept-encoding'] ?? '';
        const copy = COPIES.find((c) => c.pattern.test(accepted) && fs.existsSync(file + c.suffix));
        fs.readFile(copy ? file + copy.suffix : file, (error, body) => {
            if (error) {
                res.writeHead(404).end();
                return;
            }
            const headers = { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
                              'Cache-Control': 'no-store' };
            // As a host sending precompressed copies does: a cache keeps
            // the compressed and the plain answer apart.
            if (COPIES.some((c) => fs.existsSync(file + c.suffix))) headers.Vary = 'Accept-Encoding';
            if (copy) headers['Content-Encoding'] = copy.encoding;
            res.writeHead(200, headers);
            res.end(body);
        });
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}
