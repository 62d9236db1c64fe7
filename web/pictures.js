// Pictures for the page: the two built-in ones, pictures from files fitted to the working
// size, and the self-test pair.
(function (global) {
  'use strict';

  function canvasOf(width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    return canvas;
  }

  // FROM: a warm evening, flat orange below a sun; its flat areas are what the page's
  // screenshot test looks for (rgb(224, 112, 32)).
  function builtInFrom(width, height) {
    const canvas = canvasOf(width, height);
    const g = canvas.getContext('2d');
    g.fillStyle = 'rgb(224, 112, 32)';
    g.fillRect(0, 0, width, height);
    g.fillStyle = 'rgb(255, 220, 120)';
    g.beginPath();
    g.arc(width * 0.8, height * 0.22, Math.min(width, height) * 0.12, 0, 2 * Math.PI);
    g.fill();
    g.fillStyle = 'rgb(120, 50, 20)';
    g.fillRect(0, height * 0.85, width, height * 0.15);
    return g.getImageData(0, 0, width, height);
  }

  // TO: a cool blue with a white grid every eighth of the width (rgb(32, 96, 200)).
  function builtInTo(width, height) {
    const canvas = canvasOf(width, height);
    const g = canvas.getContext('2d');
    g.fillStyle = 'rgb(32, 96, 200)';
    g.fillRect(0, 0, width, height);
    g.fillStyle = 'rgb(240, 240, 255)';
    const cell = Math.max(8, Math.round(width / 8));
    for (let x = cell; x < width; x += cell) g.fillRect(x - 1, 0, 2, height);
    for (let y = cell; y < height; y += cell) g.fillRect(0, y - 1, width, 2);
    g.fillStyle = 'rgb(250, 200, 40)';
    g.beginPath();
    g.arc(width * 0.5, height * 0.5, Math.min(width, height) * 0.08, 0, 2 * Math.PI);
    g.fill();
    return g.getImageData(0, 0, width, height);
  }

  // A decoded picture (ImageBitmap or <img>) scaled to cover width x height, centred.
  function fitted(source, width, height) {
    const canvas = canvasOf(width, height);
    const g = canvas.getContext('2d');
    const sw = source.width, sh = source.height;
    const scale = Math.max(width / sw, height / sh);
    const dw = sw * scale, dh = sh * scale;
    g.imageSmoothingQuality = 'high';
    g.drawImage(source, (width - dw) / 2, (height - dh) / 2, dw, dh);
    return g.getImageData(0, 0, width, height);
  }

  async function decodeFile(file) {
    if (!file.type.startsWith('image/')) throw new Error(file.name + ' is not a picture');
    try {
      return await createImageBitmap(file);
    } catch (e) {
      throw new Error(file.name + ': the browser cannot decode it');
    }
  }

  // The self-test pair: FROM is 0x203060 everywhere, TO at (x, y) is
  // (x*255/(W-1), y*255/(H-1), 128) with integer division.
  function selfTestPair(width, height) {
    const from = new ImageData(width, height);
    const to = new ImageData(width, height);
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const i = (y * width + x) * 4;
        from.data[i] = 0x20; from.data[i + 1] = 0x30; from.data[i + 2] = 0x60; from.data[i + 3] = 255;
        to.data[i] = Math.floor(x * 255 / (width - 1));
        to.data[i + 1] = Math.floor(y * 255 / (height - 1));
        to.data[i + 2] = 128;
        to.data[i + 3] = 255;
      }
    }
    return { from, to };
  }

  global.zefxPictures = { builtInFrom, builtInTo, fitted, decodeFile, selfTestPair };
})(globalThis);
