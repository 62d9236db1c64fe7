// The page's test modes, which the page enters from its address:
//   ?selftest=CODES&size=WxH   "CODE FRAMES CRC" for each code, then "done", in <pre id="selftest">
//   ?bench=CODE&size=WxH       "bench CODE WxH FRAMES MS_PER_FRAME" (making the transition and
//                              taking every frame in order into one ImageData, per frame, after
//                              one such run to warm up), then "done"
// CRC is the CRC-32 (zlib's) of the bytes R, G, B of every pixel of every frame in order.
// With &report=1 the page also asks its own server for report?LINES, so that a test can read
// the lines from the server's log when it runs the browser in real time (a budget of virtual
// time, which --dump-dom needs, stops the clock that the bench reads).
(function (global) {
  'use strict';

  const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  // Continues crc (as returned before, 0 to start) over the R, G, B bytes of RGBA data.
  function crcOfRgb(crc, rgba) {
    let c = ~crc >>> 0;
    for (let i = 0; i < rgba.length; i += 4) {
      c = crcTable[(c ^ rgba[i]) & 0xff] ^ (c >>> 8);
      c = crcTable[(c ^ rgba[i + 1]) & 0xff] ^ (c >>> 8);
      c = crcTable[(c ^ rgba[i + 2]) & 0xff] ^ (c >>> 8);
    }
    return ~c >>> 0;
  }

  function parseSize(text) {
    const m = /^(\d+)x(\d+)$/.exec(text || '');
    if (!m) throw new Error('size must be WxH, e.g. 64x48');
    const width = Number(m[1]), height = Number(m[2]);
    if (width < 2 || height < 2 || width > 8192 || height > 8192) throw new Error('size out of range: ' + text);
    return { width, height };
  }

  function parseCodes(text) {
    const codes = text.split(',').map((s) => s.trim());
    if (!codes.length || codes.some((c) => !/^\d+$/.test(c))) throw new Error('selftest must be a list of codes');
    return codes.map(Number);
  }

  async function lineFor(code, pair) {
    const t = await zefx.transition(pair.from, pair.to, { effect: code });
    try {
      let crc = 0;
      for (let k = 0; k < t.count; k++) crc = crcOfRgb(crc, t.frame(k).data);
      return code + ' ' + t.count + ' ' + crc.toString(16).padStart(8, '0');
    } finally {
      t.free();
    }
  }

  // The second of two runs: the first lets the engine compile the module's hot code fully.
  // Frames go into one ImageData, as the native program writes them into one buffer.
  async function benchLine(code, size, pair) {
    const image = new ImageData(size.width, size.height);
    const warmUp = await zefx.transition(pair.from, pair.to, { effect: code });
    for (let k = 0; k < warmUp.count; k++) warmUp.frameInto(k, image);
    warmUp.free();
    const start = performance.now();
    const t = await zefx.transition(pair.from, pair.to, { effect: code });
    try {
      for (let k = 0; k < t.count; k++) t.frameInto(k, image);
      const ms = (performance.now() - start) / t.count;
      return 'bench ' + code + ' ' + size.width + 'x' + size.height + ' ' + t.count + ' ' + ms.toFixed(3);
    } finally {
      t.free();
    }
  }

  // Runs the mode the address asks for and returns true, or returns false for the page.
  async function run(params, out) {
    const selftest = params.get('selftest');
    const bench = params.get('bench');
    if (selftest === null && bench === null) return false;
    document.body.classList.add('test-mode');
    const lines = [];
    const show = () => { out.textContent = lines.join('\n') + '\n'; };
    try {
      const size = parseSize(params.get('size') || '64x48');
      const pair = zefxPictures.selfTestPair(size.width, size.height);
      if (selftest !== null) {
        for (const code of parseCodes(selftest)) {
          lines.push(await lineFor(code, pair));
          show();
        }
      } else {
        lines.push(await benchLine(parseCodes(bench)[0], size, pair));
      }
      lines.push('done');
    } catch (e) {
      lines.push('error ' + (e && e.message ? e.message : e));
    }
    show();
    if (params.get('report') === '1') {
      try {
        await fetch('report?' + encodeURIComponent(lines.join('\n')), { cache: 'no-store' });
      } catch (e) {
        // the lines are on the page all the same
      }
    }
    return true;
  }

  global.zefxSelfTest = { run, crcOfRgb };
})(globalThis);
