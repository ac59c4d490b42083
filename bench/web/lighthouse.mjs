// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse's mobile audit of the site (its default: a phone's screen, a slow 4G network and a
// slowed processor, simulated) in Debian's Chromium, the site served with gzip by server.mjs:
// the scores for performance, accessibility and best practices and the timings behind the
// performance score, medians of the runs. Lighthouse comes from npm as bench/web/package-lock.json
// pins it (bench/web/run.sh -l installs it).
//
//   node bench/web/lighthouse.mjs SITE_DIR [RUNS]
import { execFile } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { median } from './median.mjs';
import { serve } from './server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const lighthouse = path.join(here, 'node_modules', '.bin', 'lighthouse');
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build-web/site'));
const runs = Number(process.argv[3] ?? 5);
const categories = ['performance', 'accessibility', 'best-practices'];
const timings = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
    'cumulative-layout-shift', 'speed-index'];

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const reports = [];
try {
    for (let run = 0; run < runs; ++run) {
        // Not a synchronous call: the server answers in this process's event loop.
        const { stdout } = await promisify(execFile)(lighthouse, [url,
            `--chrome-path=${process.env.CHROMIUM ?? '/usr/bin/chromium'}`,
            '--chrome-flags=--headless --no-sandbox --disable-gpu',
            `--only-categories=${categories.join(',')}`,
            '--output=json', '--output-path=stdout', '--quiet'], { maxBuffer: 64 << 20 });
        reports.push(JSON.parse(stdout));
    }
} finally {
    server.close();
}

const scores = (id) => reports.map((r) => Math.round(r.categories[id].score * 100));
for (const id of categories) {
    const all = scores(id);
    console.log(`Lighthouse ${id}: ${median(all)} (runs: ${all.join(', ')})`);
}
for (const id of timings) {
    const values = reports.map((r) => r.audits[id].numericValue);
    const unit = reports[0].audits[id].numericUnit === 'millisecond' ? ' ms' : '';
    console.log(`  ${id}: ${median(values).toFixed(unit ? 0 : 3)}${unit}`);
}
