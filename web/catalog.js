// Searching the effect catalog by number ("2043", "150", "2000-2042") and by words
// ("spiral", "from the left"): numbers match the start of a code, words the class, family
// and motion. Codes whose own motion holds the query's words as one phrase come first, then
// those whose class or family does, then those with the words apart.
(function (global) {
  'use strict';

  function describe(effect) {
    return (effect.className + ' ' + effect.family + ' ' + effect.motion + ' ' + effect.classMotion).toLowerCase();
  }

  const texts = new WeakMap();
  function textOf(effect) {
    let text = texts.get(effect);
    if (text === undefined) texts.set(effect, (text = describe(effect)));
    return text;
  }

  function parse(query) {
    const numbers = [], ranges = [], words = [];
    for (const token of query.toLowerCase().split(/[\s,]+/).filter(Boolean)) {
      const range = /^(\d+)-(\d+)$/.exec(token);
      if (range) ranges.push([Number(range[1]), Number(range[2])]);
      else if (/^\d+$/.test(token)) numbers.push(token);
      else words.push(token);
    }
    return { numbers, ranges, words, phrase: words.join(' ') };
  }

  // The effects that match, best first, each once.
  function search(effects, query) {
    const q = parse(query);
    const motionHits = [], phraseHits = [], otherHits = [];
    for (const effect of effects) {
      const code = String(effect.code);
      if (q.numbers.length && !q.numbers.some((n) => code.startsWith(n))) continue;
      if (q.ranges.length && !q.ranges.some(([a, b]) => effect.code >= a && effect.code <= b)) continue;
      if (!q.words.length) {
        motionHits.push(effect);
        continue;
      }
      const text = textOf(effect);
      if (effect.motion.toLowerCase().includes(q.phrase)) motionHits.push(effect);
      else if (text.includes(q.phrase)) phraseHits.push(effect);
      else if (q.words.every((w) => text.includes(w))) otherHits.push(effect);
    }
    return motionHits.concat(phraseHits, otherHits);
  }

  global.zefxCatalog = { search };
})(globalThis);
