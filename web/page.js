// The page around the game: the loading bar, the address's query as the command line, stored
// settings kept in IndexedDB, and window.swell, which tests and the benchmark read.
'use strict';
(() => {
  const loading = document.getElementById('loading');
  const bar = document.querySelector('#bar > div');
  const problem = document.getElementById('problem');

  const swell = window.swell = {
    firstFrameMs: null,  // since the page began to load
    persisted: 0,        // copies of the settings folder that reached IndexedDB
    failed: null,
    autoplayDone: false,
    storing: () => copying || copyAgain,  // a copy to IndexedDB is under way
    state: () => JSON.parse(Module.UTF8ToString(Module._swell_state())),
  };

  // ?autoplay&levels=2 is --autoplay --levels 2.
  const args = [];
  for (const [key, value] of new URLSearchParams(location.search)) {
    args.push('--' + key);
    if (value !== '') args.push(value);
  }

  // The bar follows both big downloads: the code (fetched here) and the data (by the loader).
  const bytes = { wasm: [0, 0], data: [0, 0] };
  function showProgress() {
    const loaded = bytes.wasm[0] + bytes.data[0];
    const total = bytes.wasm[1] + bytes.data[1];
    bar.style.width = (total > 0 ? Math.min(100, 100 * loaded / total) : 0) + '%';
  }
  async function fetchWithProgress(url, counter) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status);
    const encoded = response.headers.get('Content-Encoding');
    counter[1] = encoded ? 0 : Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const chunks = [];
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      counter[0] += value.length;
      if (counter[0] > counter[1]) counter[1] = counter[0];
      showProgress();
    }
    return new Blob(chunks).arrayBuffer();
  }

  function fail(text) {
    swell.failed = text;
    loading.hidden = true;
    problem.textContent = text;
    problem.hidden = false;
  }

  // Stored settings: the IndexedDB store is mounted on the settings folder and read before the
  // game starts; the folder goes back to the store after every save and when the page is hidden.
  // One copy at a time; a request during a copy makes one more afterwards.
  let copying = false, copyAgain = false;
  function persist() {
    if (copying) {
      copyAgain = true;
      return;
    }
    copying = true;
    Module.FS.syncfs(false, error => {
      copying = false;
      if (error) console.error('Swell: progress could not be stored in this browser:', error);
      else swell.persisted++;
      if (copyAgain) {
        copyAgain = false;
        persist();
      }
    });
  }
  function mountSettings() {
    const FS = Module.FS;
    FS.mkdir('/settings');
    FS.mount(FS.filesystems.IDBFS, {}, '/settings');
    Module.addRunDependency('settings');
    FS.syncfs(true, error => {
      if (error) console.warn('Swell: stored progress could not be read; this visit starts afresh:', error);
      Module.removeRunDependency('settings');
    });
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && Module.FS) persist();
  });
  window.addEventListener('pagehide', () => Module.FS && persist());

  window.Module = {
    arguments: args,
    canvas: document.getElementById('canvas'),
    preRun: [mountSettings],
    print: line => console.log(line),
    printErr: line => console.error(line),
    setStatus: text => {
      const match = /\((\d+)\/(\d+)\)/.exec(text);
      if (match) {
        bytes.data = [Number(match[1]), Number(match[2])];
        showProgress();
      }
    },
    instantiateWasm: (imports, done) => {
      fetchWithProgress('swell.wasm', bytes.wasm)
        .then(code => WebAssembly.instantiate(code, imports))
        .then(result => done(result.instance, result.module))
        .catch(error => fail('The game could not be loaded: ' + error.message));
      return {};
    },
    swellPersist: persist,
    swellFirstFrame: () => {
      swell.firstFrameMs = performance.now();
      loading.hidden = true;
    },
    swellAutoplayDone: () => { swell.autoplayDone = true; },
    swellFailed: text => fail('The game stopped: ' + text),
  };
  window.addEventListener('error', event => fail(String(event.message)));

  const script = document.createElement('script');
  script.src = 'swell.js';
  document.body.appendChild(script);
})();
