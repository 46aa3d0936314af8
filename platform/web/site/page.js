// The page around the game: loading and error text, the game's milestones, and window.skelmo, which tells a
// page's script (and the browser tests) what the game is doing.
'use strict';

const statusText = document.getElementById('status');

function showStatus(text) {
  statusText.textContent = text;
  statusText.style.display = text ? 'flex' : 'none';
}

// Frame times measured in the page: the gaps between the browser's frames while the game runs.
const frameGaps = [];
let lastFrameAt = 0;
function measureFrames(now) {
  if (lastFrameAt) {
    frameGaps.push(now - lastFrameAt);
    if (frameGaps.length > 600) frameGaps.shift();
  }
  lastFrameAt = now;
  requestAnimationFrame(measureFrames);
}

var Module = {
  canvas: document.getElementById('canvas'),
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  setStatus: (text) => {
    const match = text.match(/\((\d+(\.\d+)?)\/(\d+)\)/);
    if (match) showStatus('Loading… ' + Math.round((100 * match[1]) / match[3]) + '%');
  },
  onFirstFrame: () => {
    window.skelmo.firstFrameMillis = performance.now();
    showStatus('');
    requestAnimationFrame(measureFrames);
  },
  onClosed: () => showStatus('Skelmo has closed. Reload the page to play again.'),
  onAbort: (what) => showStatus('Skelmo stopped: ' + what + '. Reload the page to try again.'),
};

window.skelmo = {
  firstFrameMillis: null,
  // The game's report as JSON (score, best, flags, panels, settings, frame times), or null before it runs.
  report: () => JSON.parse(Module.UTF8ToString(Module._skelmo_report())),
  // An active object by name: its rotation in degrees and, for interface objects, its centre in page pixels.
  find: (name) => {
    const found = Module.ccall('skelmo_find', 'string', ['string'], [name]);
    const object = JSON.parse(found);
    if (object && object.x !== undefined) {
      const box = Module.canvas.getBoundingClientRect();
      object.pageX = box.left + object.x * box.width;
      object.pageY = box.top + object.y * box.height;
    }
    return object;
  },
  // Median and 95th percentile of the last frames' gaps, in milliseconds.
  frameGaps: () => {
    const sorted = [...frameGaps].sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
    return { count: sorted.length, median: at(0.5), p95: at(0.95) };
  },
};

window.addEventListener('error', (event) => showStatus('Skelmo stopped: ' + event.message));
