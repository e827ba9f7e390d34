// The browser build in headless Chromium at a phone's size: it loads without a console error,
// draws, a tap starts the run and a drag steers, the bot plays to the end, and progress survives a
// reload. Run with: node --test tests/web/ (after make web); the phone screenshots land in build-web/.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { DecodePng } from '../../tools/browser/Png.mjs';
import { kPhone, kSourceDir, Launch, Serve } from '../../tools/browser/Browser.mjs';

const kBuild = process.env.WEB_DIR ? path.resolve(process.env.WEB_DIR) : path.join(kSourceDir, 'build-web');
const kWait = { timeout: 60000 };
let server, browser;

before(async () => {
  assert.ok(fs.existsSync(path.join(kBuild, 'swell.wasm')), `no browser build in ${kBuild}: make web`);
  server = await Serve(kBuild);
  browser = await Launch();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// A page of the game with its console gathered; `problems` collects errors of every kind.
async function OpenGame(context, query = '') {
  const page = await context.newPage();
  const game = { page, lines: [], problems: [] };
  page.on('console', message => {
    game.lines.push(message.text());
    if (message.type() === 'error') game.problems.push(message.text());
  });
  page.on('pageerror', error => game.problems.push(String(error)));
  await page.goto(server.url + query);
  await page.waitForFunction(() => window.swell && (swell.firstFrameMs !== null || swell.failed), null, kWait);
  assert.equal(await page.evaluate(() => swell.failed), null);
  return game;
}
const State = page => page.evaluate(() => swell.state());
const Frames = async (page, count) => {
  const start = (await State(page)).frame;
  await page.waitForFunction(until => swell.state().frame >= until, start + count, kWait);
};

// Distinct colours on a grid over the screenshot: a blank or one-colour canvas has one or two.
function Colours(png) {
  const seen = new Set();
  for (let y = 0; y < png.height; y += 16)
    for (let x = 0; x < png.width; x += 16) {
      const i = (y * png.width + x) * png.channels;
      seen.add((png.pixels[i] << 16) | (png.pixels[i + 1] << 8) | png.pixels[i + 2]);
    }
  return seen.size;
}

test('on a phone: the first frame draws at full pixel density, a tap starts the run, a drag steers', async () => {
  const context = await browser.newContext(kPhone);
  const { page, problems } = await OpenGame(context);
  await Frames(page, 30);
  const shot = await page.screenshot({ path: path.join(kBuild, 'phone.png') });
  const png = DecodePng(shot);
  assert.deepEqual([png.width, png.height], [390 * 3, 844 * 3]);
  assert.ok(Colours(png) > 50, 'the canvas shows a picture');
  const canvas = await page.evaluate(() => [canvas.width, canvas.height]);
  assert.deepEqual(canvas, [390 * 3, 844 * 3], 'the drawing buffer has the device pixels');

  assert.equal((await State(page)).launched, false);
  await page.touchscreen.tap(195, 600);
  await page.waitForFunction(() => swell.state().launched, null, kWait);

  // One finger drags to the right; the creature moves to its right.
  const touch = await context.newCDPSession(page);
  const before = (await State(page)).sideOffset;
  const point = x => ({ touchPoints: [{ x, y: 600, id: 1 }] });
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', ...point(150) });
  for (let x = 160; x <= 260; x += 10) {
    await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', ...point(x) });
    await Frames(page, 1);
  }
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await Frames(page, 10);
  const after = (await State(page)).sideOffset;
  assert.ok(after > before + 0.1, `the creature moved right (${before} → ${after})`);

  // A turned phone or a resized window: the drawing buffer follows.
  await page.setViewportSize({ width: 430, height: 932 });
  await Frames(page, 3);
  assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [430 * 3, 932 * 3]);
  assert.deepEqual(problems, []);
  await context.close();
});

test('on a desktop: a centred portrait frame, and the mouse starts the run', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const { page, problems } = await OpenGame(context);
  const box = await page.locator('#canvas').boundingBox();
  assert.deepEqual([box.x, box.width, box.height], [(1280 - 405) / 2, 405, 720]);
  await page.mouse.click(640, 500);
  await page.waitForFunction(() => swell.state().launched, null, kWait);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a query the game refuses is shown on the page, not a blank screen', async () => {
  const context = await browser.newContext(kPhone);
  for (const [query, problem] of [['?scene=Nowhere', /no scene 'Nowhere'/], ['?levels=0', /--levels/],
                                  ['?frames=3', /the page takes/]]) {
    const page = await context.newPage();
    await page.goto(server.url + query);
    await page.waitForFunction(() => window.swell?.failed, null, kWait);
    assert.match(await page.locator('#problem').innerText(), problem);
    assert.equal(await page.locator('#problem').isVisible(), true);
    await page.close();
  }
  await context.close();
});

test('the bot plays to the end, and the progress survives a reload', async () => {
  const context = await browser.newContext(kPhone);
  const bot = await OpenGame(context, '?autoplay&levels=2');
  await bot.page.waitForFunction(() => swell.autoplayDone, null, { timeout: 120000 });
  const played = await State(bot.page);
  assert.equal(played.autoplay.length, 2, played.autoplay.join('\n'));
  for (const line of played.autoplay) assert.match(line, / won /);
  assert.ok(bot.lines.some(line => /^level 1 \S+ won/.test(line)), 'the bot reports in the console');
  assert.ok(played.settings.CurrentDisplayLevelNumber >= 2, 'the levels count on');
  assert.ok(played.settings.CoinAmount > 0, 'the wins paid coins');
  await Frames(bot.page, 30);
  await bot.page.screenshot({ path: path.join(kBuild, 'phone-after-bot.png') });
  await bot.page.waitForFunction(() => swell.persisted > 0 && !swell.storing(), null, kWait);
  assert.deepEqual(bot.problems, []);

  // The same browser profile opens the game again: the stored settings are back, coins included.
  const again = await OpenGame(context);
  const reloaded = await State(again.page);
  assert.deepEqual(reloaded.settings, played.settings);
  assert.equal(reloaded.settings.CoinAmount, played.settings.CoinAmount);
  assert.deepEqual(again.problems, []);
  await context.close();
});
