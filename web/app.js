// The page: two pictures, the catalog, the options, and a player over the frames of the
// transition between them. Address parameters for tests: ?play=CODE&stop=K plays CODE with
// the built-in pictures and stops at frame K (the body then holds data-stopped="K" and
// data-canvas-rect, the canvas's place on the page); ?selftest and ?bench: see selftest.js.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const view = $('view');
  const viewContext = view.getContext('2d');
  const ui = {
    play: $('play'), prev: $('prev'), next: $('next'), scrub: $('scrub'), frameLabel: $('frameLabel'),
    speed: $('speed'), loop: $('loop'), saveFrame: $('saveFrame'), saveAll: $('saveAll'), status: $('status'),
    builtIn: $('builtIn'), swap: $('swap'), size: $('size'), search: $('search'), effects: $('effects'),
    effectInfo: $('effectInfo'), step: $('step'), passes: $('passes'), barWidth: $('barWidth'), barColor: $('barColor'),
  };

  // Frames kept for replay and scrubbing back, up to this many bytes.
  const kCacheBytes = 256 * 1024 * 1024;

  const state = {
    catalog: [],
    sources: { from: null, to: null }, // decoded pictures from files, or null for the built-in one
    pictures: { from: null, to: null }, // ImageData at the working size
    effect: 2000,
    transition: null,
    cache: new Map(),
    frame: 0,
    playing: false,
    lastTick: 0,
    timer: 0,
    stopAt: -1,
    generation: 0,
  };

  function setStatus(text, isError) {
    ui.status.textContent = text;
    ui.status.classList.toggle('error', Boolean(isError));
  }

  function workingSize() {
    const [width, height] = ui.size.value.split('x').map(Number);
    return { width, height };
  }

  function drawThumb(canvas, image) {
    const tmp = document.createElement('canvas');
    tmp.width = image.width;
    tmp.height = image.height;
    tmp.getContext('2d').putImageData(image, 0, 0);
    canvas.getContext('2d').drawImage(tmp, 0, 0, canvas.width, canvas.height);
  }

  function makePictures() {
    const { width, height } = workingSize();
    for (const side of ['from', 'to']) {
      const source = state.sources[side];
      state.pictures[side] = source ? zefxPictures.fitted(source, width, height)
        : side === 'from' ? zefxPictures.builtInFrom(width, height) : zefxPictures.builtInTo(width, height);
    }
    drawThumb($('thumbFrom'), state.pictures.from);
    drawThumb($('thumbTo'), state.pictures.to);
  }

  function intOf(input, low, high) {
    const value = Number(input.value);
    if (!Number.isInteger(value) || value < low || value > high) throw new Error(input.labels[0].textContent.trim() +
      ' must be a whole number from ' + low + ' to ' + high);
    return value;
  }

  function frameOf(k) {
    let image = state.cache.get(k);
    if (!image) {
      image = state.transition.frame(k);
      if ((state.cache.size + 1) * image.data.length <= kCacheBytes) state.cache.set(k, image);
    }
    return image;
  }

  function show(k) {
    const t = state.transition;
    if (!t) return;
    state.frame = Math.max(0, Math.min(t.count - 1, k));
    viewContext.putImageData(frameOf(state.frame), 0, 0);
    ui.scrub.value = String(state.frame);
    ui.frameLabel.textContent = 'frame ' + (state.frame + 1) + ' of ' + t.count;  // counted from 1 for people
  }

  // Makes the transition anew from the pictures, the effect and the options.
  async function rebuild() {
    const generation = ++state.generation;
    let options;
    try {
      options = {
        effect: state.effect,
        step: intOf(ui.step, 1, 4096),
        passes: intOf(ui.passes, 1, 64),
        barWidth: intOf(ui.barWidth, 0, 256),
        barColor: ui.barColor.value,
      };
    } catch (e) {
      setStatus(e.message, true);
      return;
    }
    const keepPlaying = state.playing;
    pause();
    setStatus('Making the transition\u2026');
    let t;
    try {
      t = await zefx.transition(state.pictures.from, state.pictures.to, options);
    } catch (e) {
      if (generation === state.generation) setStatus('Effect ' + options.effect + ': ' + e.message, true);
      return;
    }
    if (generation !== state.generation) {
      t.free(); // a later change overtook this one
      return;
    }
    if (state.transition) state.transition.free();
    state.transition = t;
    state.cache.clear();
    view.width = t.width;
    view.height = t.height;
    ui.scrub.max = String(t.count - 1);
    show(0);
    setStatus('Effect ' + options.effect + ': ' + t.count + ' frames of ' + t.width + ' \u00d7 ' + t.height + '.');
    if (keepPlaying) play();
  }

  // Timers rather than animation frames pace the player: the speed is in frames a second
  // whatever the display's rate, and a browser running on virtual time (the tests) keeps up.
  function tick() {
    if (!state.playing) return;
    const interval = 1000 / Number(ui.speed.value);
    const now = performance.now();
    if (now - state.lastTick >= interval - 1) {
      state.lastTick = now;
      const t = state.transition;
      let next = state.frame + 1;
      if (next >= t.count) {
        if (!ui.loop.checked) {
          pause();
          return;
        }
        next = 0;
      }
      show(next);
      if (next === state.stopAt) {
        pause();
        const r = view.getBoundingClientRect();
        document.body.dataset.canvasRect = [r.left, r.top, r.width, r.height].map(Math.round).join(',');
        document.body.dataset.stopped = String(next);
        return;
      }
    }
    state.timer = setTimeout(tick, Math.max(0, interval - (performance.now() - state.lastTick)));
  }

  function play() {
    if (!state.transition || state.playing) return;
    if (state.frame >= state.transition.count - 1) show(0);
    state.playing = true;
    state.lastTick = 0;
    ui.play.textContent = 'Pause';
    tick();
  }

  function pause() {
    clearTimeout(state.timer);
    state.playing = false;
    ui.play.textContent = 'Play';
  }

  function togglePlay() {
    if (state.playing) pause();
    else play();
  }

  // ---- the catalog ----

  function describeEffect(effect) {
    return effect.code + ' \u2014 ' + effect.motion;
  }

  function fillEffects() {
    const hits = zefxCatalog.search(state.catalog, ui.search.value);
    const list = ui.effects;
    list.textContent = '';
    const fragment = document.createDocumentFragment();
    for (const effect of hits) {
      const option = document.createElement('option');
      option.value = String(effect.code);
      option.textContent = describeEffect(effect);
      option.title = effect.className + ': ' + effect.family;
      if (effect.code === state.effect) option.selected = true;
      fragment.appendChild(option);
    }
    list.appendChild(fragment);
    ui.effectInfo.textContent = hits.length + ' of ' + state.catalog.length + ' effects';
  }

  function chooseEffect(code) {
    const effect = state.catalog.find((e) => e.code === code);
    if (!effect) return Promise.resolve();
    state.effect = code;
    const family = effect.family !== effect.className ? ' (' + effect.family + ')' : '';
    ui.effectInfo.textContent = effect.code + ': ' + effect.motion + '. Class ' + effect.class + ', ' +
      effect.className + family + (effect.edgeBar ? '; draws an edge bar.' : '.');
    return rebuild();
  }

  // ---- saving ----

  function download(blob, name) {
    const url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  function pngOf(image) {
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    canvas.getContext('2d').putImageData(image, 0, 0);
    return new Promise((resolve, reject) =>
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('the browser made no PNG'))), 'image/png'));
  }

  function frameName(k) {
    return 'zefx-' + state.effect + '-' + String(k).padStart(4, '0') + '.png';
  }

  async function saveFrame() {
    if (!state.transition) return;
    try {
      download(await pngOf(frameOf(state.frame)), frameName(state.frame));
    } catch (e) {
      setStatus(e.message, true);
    }
  }

  async function saveAll() {
    const t = state.transition;
    if (!t) return;
    pause();
    ui.saveAll.disabled = true;
    try {
      for (let k = 0; k < t.count; k++) {
        if (t !== state.transition) throw new Error('the transition changed while saving');
        setStatus('Saving frame ' + (k + 1) + ' of ' + t.count + '\u2026');
        download(await pngOf(frameOf(k)), frameName(k));
        // Browsers drop downloads started too close together.
        await new Promise((resolve) => setTimeout(resolve, 150));
      }
      setStatus('Saved ' + t.count + ' PNG frames.');
    } catch (e) {
      setStatus('Saving stopped: ' + e.message, true);
    } finally {
      ui.saveAll.disabled = false;
    }
  }

  // ---- pictures from files ----

  async function takeFile(side, file) {
    if (!file) return;
    try {
      state.sources[side] = await zefxPictures.decodeFile(file);
      makePictures();
      rebuild();
    } catch (e) {
      setStatus(e.message, true);
    }
  }

  function wireDrop(side, zone, input) {
    input.addEventListener('change', () => takeFile(side, input.files[0]));
    zone.addEventListener('dragover', (e) => {
      e.preventDefault();
      zone.classList.add('over');
    });
    zone.addEventListener('dragleave', () => zone.classList.remove('over'));
    zone.addEventListener('drop', (e) => {
      e.preventDefault();
      zone.classList.remove('over');
      takeFile(side, e.dataTransfer.files[0]);
    });
  }

  function wire() {
    ui.play.addEventListener('click', togglePlay);
    ui.prev.addEventListener('click', () => { pause(); show(state.frame - 1); });
    ui.next.addEventListener('click', () => { pause(); show(state.frame + 1); });
    ui.scrub.addEventListener('input', () => { pause(); show(Number(ui.scrub.value)); });
    ui.saveFrame.addEventListener('click', saveFrame);
    ui.saveAll.addEventListener('click', saveAll);
    ui.builtIn.addEventListener('click', () => {
      state.sources = { from: null, to: null };
      makePictures();
      rebuild();
    });
    ui.swap.addEventListener('click', () => {
      state.sources = { from: state.sources.to, to: state.sources.from };
      state.pictures = { from: state.pictures.to, to: state.pictures.from };
      drawThumb($('thumbFrom'), state.pictures.from);
      drawThumb($('thumbTo'), state.pictures.to);
      rebuild();
    });
    ui.size.addEventListener('change', () => { makePictures(); rebuild(); });
    ui.search.addEventListener('input', fillEffects);
    ui.effects.addEventListener('change', () => chooseEffect(Number(ui.effects.value)));
    for (const input of [ui.step, ui.passes, ui.barWidth, ui.barColor]) input.addEventListener('change', rebuild);
    wireDrop('from', $('dropFrom'), $('fileFrom'));
    wireDrop('to', $('dropTo'), $('fileTo'));
    document.addEventListener('keydown', (e) => {
      const tag = e.target.tagName;
      const typing = tag === 'INPUT' && e.target.type !== 'range' && e.target.type !== 'checkbox' ||
        tag === 'SELECT' || tag === 'TEXTAREA';
      if (typing || e.ctrlKey || e.metaKey || e.altKey) return;
      if (e.key === ' ') {
        e.preventDefault(); // a focused button would take the space as a click too
        togglePlay();
      } else if (e.key === 'ArrowLeft' || e.key === 'ArrowRight') {
        if (tag === 'INPUT') return; // the slider moves itself
        e.preventDefault();
        pause();
        show(state.frame + (e.key === 'ArrowLeft' ? -1 : 1));
      } else if (e.key === 'Home' || e.key === 'End') {
        if (!state.transition || tag === 'INPUT') return;
        e.preventDefault();
        pause();
        show(e.key === 'Home' ? 0 : state.transition.count - 1);
      }
    });
  }

  async function start() {
    const params = new URLSearchParams(location.search);
    try {
      if (await zefxSelfTest.run(params, $('selftest'))) return;
      state.catalog = await zefx.effects();
    } catch (e) {
      setStatus('The library did not load: ' + (e && e.message ? e.message : e), true);
      return;
    }
    const asked = Number(params.get('play'));
    if (params.has('play') && state.catalog.some((e) => e.code === asked)) state.effect = asked;
    if (params.has('stop')) state.stopAt = Number(params.get('stop'));
    wire();
    fillEffects();
    makePictures();
    await chooseEffect(state.effect);
    if (params.has('play')) play();
  }

  start();
})();
