// Runs the page's JS API and catalog search under node and prints one JSON object with what
// it found, for test_web_page.py to judge. Usage: node api_checks.js OUT
'use strict';
const path = require('path');
const out = path.resolve(process.argv[2]);
globalThis.createZefxModule = require(path.join(out, 'zefx-module.js'));
require(path.join(out, 'zefx.js'));
require(path.join(out, 'catalog.js'));

function picture(width, height, rgba) {
  const data = new Uint8ClampedArray(width * height * 4);
  for (let i = 0; i < data.length; i += 4) data.set(rgba, i);
  return { width, height, data };
}

async function failure(promiseOrCall) {
  try {
    await promiseOrCall();
  } catch (e) {
    return { code: e.code === undefined ? null : e.code, message: e.message, name: e.name };
  }
  return null;
}

(async () => {
  const report = {};
  const effects = await zefx.effects();
  report.count = effects.length;
  report.ascending = effects.every((e, i) => i === 0 || effects[i - 1].code < e.code);
  report.fields = Object.keys(effects[0]).sort();
  const codes = (query) => zefxCatalog.search(effects, query).map((e) => e.code);
  report.search = {
    fromTheLeft: codes('from the left').slice(0, 3),
    number2043: codes('2043'),
    range: codes('15000-15035').length,
    spiral: zefxCatalog.search(effects, 'spiral').map((e) => (e.className + ' ' + e.family + ' ' + e.motion).toLowerCase()),
    spiralFirst: zefxCatalog.search(effects, 'spiral')[0].motion,
    nothing: codes('no such words at all').length,
  };

  const from = picture(32, 24, [10, 20, 30, 255]);
  const to = picture(32, 24, [200, 100, 50, 255]);
  const t = await zefx.transition(from, to, { effect: 2000, step: 4, barWidth: 2, barColor: '#ff0000' });
  const first = t.frame(0), last = t.frame(t.count - 1), middle = t.frame(Math.floor(t.count / 2));
  report.frames = {
    count: t.count,
    first: Array.from(first.data.slice(0, 4)),
    last: Array.from(last.data.slice(0, 4)),
    // The wipe from the left: the middle frame's left column is TO, its right column FROM.
    middleLeft: Array.from(middle.data.slice(0, 4)),
    middleRight: Array.from(middle.data.slice((32 - 1) * 4, 32 * 4)),
    backAgain: Array.from(t.frame(1).data.slice(0, 4)),
  };
  const into = { width: 32, height: 24, data: new Uint8ClampedArray(32 * 24 * 4) };
  const second = t.frame(2).data;
  report.frames.intoEqualsFrame = t.frameInto(2, into) === into && into.data.every((v, i) => v === second[i]);
  // Translucent pictures run a second walk for the alpha bytes, in lockstep with the colours.
  const clear = await zefx.transition(picture(32, 24, [10, 20, 30, 255]), picture(32, 24, [200, 100, 50, 0]),
    { effect: 2000, step: 4 });
  const alphaAt = (image, x) => image.data[x * 4 + 3];
  const half = Math.floor(clear.count / 2);
  const seen = [];
  for (const k of [0, half, clear.count - 1, 1, half]) {
    const image = clear.frame(k);
    seen.push([alphaAt(image, 0), alphaAt(image, 31)]);
  }
  report.alpha = seen;
  clear.free();
  report.errors = {
    frameRange: await failure(() => t.frame(t.count)),
    notInteger: await failure(() => t.frame(1.5)),
    intoWrongSize: await failure(() => t.frameInto(0, picture(31, 24, [0, 0, 0, 255]))),
  };
  t.free();
  t.free(); // a second free is harmless
  report.errors.afterFree = await failure(() => t.frame(0));
  report.errors.sizes = await failure(() => zefx.transition(from, picture(16, 24, [0, 0, 0, 255])));
  const huge = { width: 4097, height: 4096, data: { length: 4097 * 4096 * 4 } };
  report.errors.tooLarge = await failure(() => zefx.transition(huge, huge));
  report.errors.step = await failure(() => zefx.transition(from, to, { effect: 2000, step: 0 }));
  report.errors.unknown = await failure(() => zefx.transition(from, to, { effect: 15036 }));
  report.errors.passes = await failure(() => zefx.transition(from, to, { effect: 2000, passes: 65 }));
  report.errors.colour = await failure(() => zefx.transition(from, to, { barColor: 'red' }));
  report.errors.notPictures = await failure(() => zefx.transition(null, to));
  console.log(JSON.stringify(report));
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
