// Debian's Chromium driven by playwright-core (no browser is downloaded), and the browser build
// served on this machine: what the browser test and the load benchmark share.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const kSourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const kChromium = '/usr/bin/chromium';
// WebGL 2 in software, and no traffic of the browser's own: the machine may have no network.
const kFlags = [
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
];
// A phone held upright: 390 × 844 CSS pixels at three device pixels each, with touch.
export const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Serves `folder` with tools/serve-web.py on a free port; resolves to { url, stop }.
export async function Serve(folder) {
  const server = spawn('python3', [path.join(kSourceDir, 'tools/serve-web.py'), folder, '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const stop = async () => {
    if (server.exitCode === null) {
      server.kill();
      await once(server, 'exit');
    }
  };
  // The first line names the address; the pipe stays open and read until the server ends.
  const url = await new Promise((resolve, reject) => {
    let output = '';
    server.stdout.on('data', chunk => {
      output += chunk;
      const match = /http:\/\/\S+\//.exec(output);
      if (match) resolve(match[0]);
    });
    server.on('exit', () => reject(new Error('tools/serve-web.py ended before serving: ' + output)));
  });
  return { url, stop };
}

export function Launch() {
  return chromium.launch({ executablePath: kChromium, headless: true, args: kFlags, timeout: 60000 });
}
