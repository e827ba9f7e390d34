// How fast the browser build reaches its first frame on this machine, and what it downloads.
//   node bench/web_load.mjs [BUILD_WEB_DIR] [RUNS]    (after make web)
// Each run is a fresh phone-sized browser profile in headless Chromium (software WebGL), served
// from localhost. Goals: first frame under 1 s; all downloads together under 1.5 MB gzipped.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { kPhone, kSourceDir, Launch, Serve } from '../tools/browser/Browser.mjs';

const folder = path.resolve(process.argv[2] ?? path.join(kSourceDir, 'build-web'));
const runs = Number(process.argv[3] ?? 5);
const kFiles = ['index.html', 'page.js', 'swell.js', 'swell.wasm', 'swell.data'];

const kB = bytes => (bytes / 1024).toFixed(0).padStart(6) + ' KB';
let raw = 0, gzipped = 0;
console.log('file              size   gzipped');
for (const file of kFiles) {
  const bytes = fs.readFileSync(path.join(folder, file));
  const packed = zlib.gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  gzipped += packed;
  console.log(`${file.padEnd(12)} ${kB(bytes.length)} ${kB(packed)}`);
}
console.log(`${'all'.padEnd(12)} ${kB(raw)} ${kB(gzipped)}   (goal: under ${kB(1.5 * 1024 * 1024).trim()} gzipped)`);

const server = await Serve(folder);
const browser = await Launch();
const times = [];
try {
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext(kPhone);
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.swell?.firstFrameMs !== null || window.swell?.failed, null,
                               { timeout: 60000 });
    const ms = await page.evaluate(() => swell.firstFrameMs);
    if (ms === null) throw new Error(await page.evaluate(() => swell.failed));
    times.push(ms);
    await context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`first frame: median ${median.toFixed(0)} ms, fastest ${times[0].toFixed(0)} ms, slowest ` +
            `${times[times.length - 1].toFixed(0)} ms over ${runs} loads (goal: under 1000 ms)`);
