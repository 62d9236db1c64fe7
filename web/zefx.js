// zefx in the browser: transitions between two ImageData pictures, frame by frame, and the
// effect catalog. Loads after zefx-module.js (the WebAssembly module's glue).
//
//   const t = await zefx.transition(fromImageData, toImageData,
//                                   {effect: 15001, step: 8, passes: 1, barWidth: 0, barColor: 0xffffff});
//   t.count; t.width; t.height; t.frame(k) -> ImageData; t.frameInto(k, imageData); t.free();
// Pictures have at most 2^24 pixels (4096 x 4096); larger ones fail with result -20.
//   const list = await zefx.effects();   // [{code, class, className, classMotion, family, motion, edgeBar}]
(function (global) {
  'use strict';

  let ready = null;
  // As the module's binding holds them: its memory stops at 2 GB.
  const kMaxPixels = 1 << 24;

  // The module and the wrapped exports, made once.
  function load() {
    if (ready) return ready;
    ready = global.createZefxModule().then((m) => {
      const api = {
        m,
        create: m.cwrap('zefx_web_transition_new', 'number', ['number', 'number', 'number', 'number', 'number', 'number']),
        count: m.cwrap('zefx_web_frame_count', 'number', ['number']),
        frame: m.cwrap('zefx_web_frame', null, ['number', 'number', 'number', 'number']),
        release: m.cwrap('zefx_web_transition_free', null, ['number']),
        message: m.cwrap('zefx_web_result_message', 'string', ['number']),
        catalog: m.cwrap('zefx_web_catalog_json', 'string', []),
        scratch: m._malloc(16), // result code and pointer out-parameters
      };
      if (!api.scratch) throw new Error('zefx: out of memory');
      return api;
    });
    return ready;
  }

  class ZefxError extends Error {
    constructor(code, message) {
      super(message + ' (result ' + code + ')');
      this.name = 'ZefxError';
      this.code = code;
    }
  }

  function colourValue(value) {
    if (value === undefined || value === null) return 0xffffff;
    if (typeof value === 'string') {
      const hex = value.replace(/^#/, '');
      if (!/^[0-9a-fA-F]{6}$/.test(hex)) throw new TypeError('zefx: barColor must be 0xRRGGBB or "#rrggbb"');
      return parseInt(hex, 16);
    }
    return Number(value) & 0xffffff;
  }

  function integer(value, fallback, name) {
    if (value === undefined || value === null) return fallback;
    if (!Number.isInteger(value)) throw new TypeError('zefx: ' + name + ' must be an integer');
    return value;
  }

  function makeImage(bytes, width, height) {
    if (typeof ImageData !== 'undefined') return new ImageData(bytes, width, height);
    return { data: bytes, width, height };
  }

  class Transition {
    constructor(api, handle, width, height) {
      this._api = api;
      this._handle = handle;
      this.width = width;
      this.height = height;
      this.count = api.count(handle);
      // Counting draws the transition: a failure of the drawing comes here.
      if (this.count < 0) {
        const code = this.count;
        this.free();
        throw new ZefxError(code, api.message(code));
      }
    }

    // Frame k (0 shows FROM, count - 1 shows TO) as a new ImageData. Frames asked in
    // increasing order continue one walk; an earlier one restarts it.
    frame(k) {
      const bytes = new Uint8ClampedArray(this.width * this.height * 4);
      bytes.set(this._pixels(k));
      return makeImage(bytes, this.width, this.height);
    }

    // Frame k written into `image` (an ImageData of the transition's size), which is
    // returned: a player that keeps no frames saves an allocation a frame.
    frameInto(k, image) {
      if (!image || image.width !== this.width || image.height !== this.height)
        throw new ZefxError(-20, 'the ImageData is not the transition\'s size');
      image.data.set(this._pixels(k));
      return image;
    }

    // The frame's bytes inside the module's memory, valid until the next call.
    _pixels(k) {
      const api = this._api;
      if (!this._handle) throw new Error('zefx: the transition was freed');
      if (!Number.isInteger(k)) throw new TypeError('zefx: the frame index must be an integer');
      api.frame(this._handle, k, api.scratch, api.scratch + 4);
      const heap32 = api.m.HEAP32;
      const result = heap32[api.scratch >> 2];
      if (result !== 1) throw new ZefxError(result, api.message(result));
      const at = heap32[(api.scratch + 4) >> 2] >>> 0;
      return api.m.HEAPU8.subarray(at, at + this.width * this.height * 4);
    }

    free() {
      if (this._handle) this._api.release(this._handle);
      this._handle = 0;
    }
  }

  async function transition(from, to, options) {
    const api = await load();
    options = options || {};
    if (!from || !to || !from.data || !to.data) throw new TypeError('zefx: FROM and TO must be ImageData');
    const width = from.width;
    const height = from.height;
    if (to.width !== width || to.height !== height) throw new ZefxError(-20, 'FROM and TO differ in size');
    if (!(width >= 1 && height >= 1 && width * height <= kMaxPixels)) throw new ZefxError(-20, api.message(-20));
    if (from.data.length !== width * height * 4 || to.data.length !== width * height * 4)
      throw new TypeError('zefx: FROM and TO must hold 4 bytes a pixel');
    const values = [integer(options.effect, 2000, 'effect'), integer(options.step, 8, 'step'),
      integer(options.passes, 1, 'passes'), integer(options.barWidth, 0, 'barWidth'), colourValue(options.barColor)];
    const m = api.m;
    const bytes = width * height * 4;
    const fromAt = m._malloc(bytes);
    const toAt = m._malloc(bytes);
    const optionsAt = m._malloc(values.length * 4);
    try {
      if (!fromAt || !toAt || !optionsAt) throw new ZefxError(-1, api.message(-1));
      m.HEAPU8.set(from.data, fromAt);
      m.HEAPU8.set(to.data, toAt);
      m.HEAP32.set(values, optionsAt >> 2);
      const handle = api.create(fromAt, toAt, width, height, optionsAt, api.scratch);
      if (!handle) {
        const code = m.HEAP32[api.scratch >> 2];
        throw new ZefxError(code, api.message(code));
      }
      return new Transition(api, handle, width, height);
    } finally {
      m._free(fromAt);
      m._free(toAt);
      m._free(optionsAt);
    }
  }

  let catalog = null;
  async function effects() {
    const api = await load();
    if (!catalog) {
      const json = api.catalog();
      if (!json) throw new ZefxError(-1, api.message(-1));
      catalog = Object.freeze(JSON.parse(json).map((e) => Object.freeze(e)));
    }
    return catalog;
  }

  global.zefx = { load, transition, effects, ZefxError };
})(globalThis);
