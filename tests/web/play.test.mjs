// Plays the browser build in headless Chromium as a phone would: a 390×844 touch screen, taps and a held finger.
// Serves build-web/site itself; writes screenshots and the measured figures to build-web/results/.
//   node tests/web/play.test.mjs      (scripts/web.sh test builds first, then runs this)
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = path.join(root, 'build-web/site');
const results = path.join(root, 'build-web/results');
const PHONE = { width: 390, height: 844 };
// A run whose first seconds leave the box alone, so the held side decides how it ends.
const SEED = 7;

// Chromium from PATH unless SKELMO_CHROMIUM names one.
function chromiumPath() {
  if (process.env.SKELMO_CHROMIUM) return process.env.SKELMO_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH; install it or set SKELMO_CHROMIUM');
}

// The build's own server on a free port of 127.0.0.1.
async function startServer() {
  const server = spawn('python3', [path.join(root, 'scripts/web_serve.py'), '--dir', site, '--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const match = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (match) resolve(match[0]);
    });
    server.on('exit', (code) => reject(new Error('the server stopped with ' + code)));
  });
  return { server, url };
}

async function waitFor(page, predicate, what, timeout = 20000) {
  try {
    await page.waitForFunction(predicate, null, { timeout, polling: 50 });
  } catch (error) {
    throw new Error('timed out waiting for ' + what);
  }
}

// Runs in the page: overwrites the saved copies of a file and its side files (IDBFS keeps one database per mount
// point, one record per path) with bytes that are no database at all.
function damageSavedStore({ database, file }) {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open(database);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction('FILE_DATA', 'readwrite');
      const files = transaction.objectStore('FILE_DATA');
      let damaged = 0;
      files.openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) return;
        if (String(cursor.key).startsWith(file)) {
          const entry = cursor.value;
          entry.contents = new TextEncoder().encode('this is not a database, just some damaged bytes '.repeat(100));
          entry.timestamp = new Date();
          cursor.update(entry);
          damaged++;
        }
        cursor.continue();
      };
      transaction.oncomplete = () => (damaged ? resolve() : reject(new Error('no saved ' + file)));
      transaction.onerror = () => reject(transaction.error);
    };
  });
}

const report = (page) => page.evaluate(() => window.skelmo.report());
const find = (page, name) => page.evaluate((n) => window.skelmo.find(n), name);
// Degrees away from level, whichever way the platform turned.
const tilt = (degrees) => Math.abs((((degrees + 180) % 360) + 360) % 360 - 180);

test('the browser build plays on a phone-sized touch screen and keeps the best score', async () => {
  mkdirSync(results, { recursive: true });
  const { server, url } = await startServer();
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync'],
  });
  const figures = {};
  try {
    const context = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    const problems = [];
    const lines = [];
    page.on('console', (message) => {
      lines.push(message.text());
      if (message.type() === 'error') problems.push('console: ' + message.text());
    });
    page.on('pageerror', (error) => problems.push('page: ' + error.message));
    page.on('requestfailed', (request) => problems.push('request: ' + request.url()));

    await page.goto(url + '?seed=' + SEED);
    await waitFor(page, () => window.skelmo && window.skelmo.firstFrameMillis !== null, 'the first frame', 60000);
    figures.firstFrameMillis = await page.evaluate(() => window.skelmo.firstFrameMillis);
    // The first start asks for consent to personalised ads, over the home screen.
    await waitFor(page, () => window.skelmo.find('ConsentAccept') !== null, 'the consent form');
    await page.screenshot({ path: path.join(results, 'consent.png') });
    const accept = await find(page, 'ConsentAccept');
    await page.touchscreen.tap(accept.pageX, accept.pageY);
    await waitFor(page, () => window.skelmo.find('ConsentAccept') === null, 'the consent form to close');
    const home = await report(page);
    assert.ok(home.panels.includes('UIHome'), 'the home screen shows first: ' + home.panels);
    await page.waitForTimeout(500);
    await page.screenshot({ path: path.join(results, 'home.png') });

    // A tap on Play starts a run, and its clock advances.
    const play = await find(page, 'playButton');
    assert.ok(play && play.pageX !== undefined, 'the Play button is on the screen');
    await page.touchscreen.tap(play.pageX, play.pageY);
    await waitFor(page, () => window.skelmo.report().flags.isInGamePlay, 'the run to start');
    // Sound runs once the page has been touched.
    await waitFor(page, () => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running',
      'the sound to start', 5000);
    const startScore = (await report(page)).score;
    await page.waitForTimeout(600);
    const laterScore = (await report(page)).score;
    assert.ok(laterScore > startScore, `the clock advances (${startScore} then ${laterScore})`);
    await page.screenshot({ path: path.join(results, 'run.png') });

    // The browser's back is the back key: it pauses the run in play, and a second one resumes it.
    await page.goBack();
    await waitFor(page, () => window.skelmo.report().flags.isInPause, 'the back key to pause the run');
    await page.goBack();
    await waitFor(page, () => !window.skelmo.report().flags.isInPause, 'the back key to resume the run');

    // A hidden page gets no more frames, so the pause is taken in before the event returns.
    const pausedWhenHidden = await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
      return window.skelmo.report().flags.isInPause;
    });
    assert.ok(pausedWhenHidden, 'a hidden page pauses the run at once');
    await page.evaluate(() => {
      delete document.hidden;
      delete document.visibilityState;
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.goBack();
    await waitFor(page, () => !window.skelmo.report().flags.isInPause, 'the back key to resume after the page shows');

    // Holding the left side tilts the platform until the box slides off and the run ends.
    const box = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const touch = await context.newCDPSession(page);
    const point = { x: box.left + 0.1 * box.width, y: box.top + 0.5 * box.height };
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await waitFor(page, () => { const r = window.skelmo.find('Platform').rotation; return Math.abs(((r + 540) % 360) - 180) > 2; },
      'the platform to tilt', 3000);
    const turned = tilt((await find(page, 'Platform')).rotation);
    assert.ok(turned > 2, `holding one side tilts the platform (${turned} degrees)`);
    await page.screenshot({ path: path.join(results, 'tilt.png') });
    figures.frameGapsInPlay = await page.evaluate(() => window.skelmo.frameGaps());
    await waitFor(page, () => !window.skelmo.report().flags.isInGamePlay, 'the run to end');
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const ended = await report(page);
    assert.ok(ended.best > 0, 'the run set a best score');
    figures.updateMicros = ended.perf.updateMicros;
    figures.renderMicros = ended.perf.renderMicros;
    await page.screenshot({ path: path.join(results, 'ended.png') });

    // The store reaches the browser's storage within about a second; a reload shows the best kept.
    await page.waitForTimeout(1600);
    await page.reload();
    await waitFor(page, () => window.skelmo && window.skelmo.firstFrameMillis !== null, 'the first frame again', 60000);
    const reloaded = await report(page);
    assert.equal(reloaded.best, ended.best, 'the best score survives a reload');
    assert.deepEqual(problems, [], 'no errors on the console');
    figures.driver = lines.filter((line) => /^(Window|Audio):/.test(line));

    // A saved store that is damaged is set aside with a console line, and the game starts fresh on a new one.
    // The damage is done from a page of the same origin without the game, which would write its copy back.
    await page.goto(url + 'page.js');
    await page.evaluate(damageSavedStore, { database: '/data', file: '/data/settings.db' });
    lines.length = 0;
    await page.goto(url);
    await waitFor(page, () => window.skelmo && window.skelmo.firstFrameMillis !== null, 'a start on a damaged store',
      60000);
    const fresh = await report(page);
    assert.equal(fresh.best, 0, 'the damaged store is replaced by a fresh one');
    assert.ok(lines.some((line) => line.startsWith('SettingsStore:')), 'a console line says so: ' + lines);
    assert.ok(fresh.panels.includes('UIHome'), 'the game runs on the fresh store');
    assert.deepEqual(problems, [], 'no errors on the console');
  } finally {
    writeFileSync(path.join(results, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
    console.log('figures: ' + JSON.stringify(figures));
    await browser.close();
    server.kill();
  }
});
