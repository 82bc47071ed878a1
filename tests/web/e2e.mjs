// node tests/web/e2e.mjs [SITE [SHOTDIR]]: the browser game end to end, in Debian's Chromium,
// headless, driven by puppeteer-core (scripts/web-test-deps installs it). The site (default
// build-web/site) is served by scripts/serve-web on a free port and opened in a 1280x800 window;
// once the game says it has drawn (window.zumbraReady) its menu must show, the records screen must
// show an empty table, and a game played with the mouse (one zumbra shot, then ten let go) must end
// in the name entry, where a name in Cyrillic letters typed and Enter put it into the table that
// the menu's records screen shows and into the browser's storage; after a reload the records
// screen shows it still. Screenshots of each screen are left in SHOTDIR (default
// build-web/web-test), and of the moment of a failure, with the page's console. It prints the time
// from navigation to the first frame, and the share of the machine the browser takes over 10 s of
// the idle menu and 10 s of play.
import fs from 'node:fs';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { Screen, meanDifference } from './picture.mjs';
import { Hunter, hitsSum } from './hunt.mjs';
import { cpuShare, describeShare, here, launch, loadPuppeteer, say, serve, until } from './session.mjs';

const [site = path.join(here, 'build-web/site'), shots = path.join(here, 'build-web/web-test')] = process.argv.slice(2);
// Ten letters, as many as the name entry takes.
const name = process.env.ZUMBRA_WEB_NAME ?? 'Ёжик Ёлкин';
const minutes = (n) => n * 60;

// Points of the 640x480 screens and their colours, as the pictures have them.
const menuItems = [
  ['Новая игра', 560, 152, [90, 186, 49]],
  ['Рекорды', 560, 202, [247, 182, 41]],
  ['Помощь', 560, 252, [57, 178, 222]],
  ['Об игре', 560, 302, [156, 101, 222]],
  ['Выход', 560, 352, [231, 85, 82]],
];
// The awning's red and cream stripes, clear of the pointer's corner.
const awning = [[500, 20, [239, 52, 57]], [540, 20, [255, 243, 206]]];
// The records sheet's orange title bar, left and right of its word.
const recordsSheet = [[330, 95, [255, 211, 115]], [580, 95, [255, 211, 115]]];
// The first row's name: the table's column of names from 350, rows 23 pixels apart from 123.
const firstName = [350, 123, 165, 23];
// Play's panel (800x600): its light box at 400, 540.
const panel = [400, 540, [255, 239, 206]];

const showsAll = (picture, points) => points.every(([x, y, colour]) => picture.shows(x, y, colour));
const menuShown = (picture) => showsAll(picture, [...menuItems.map((item) => item.slice(1)), ...awning]);
const recordsShown = (picture) => showsAll(picture, [...recordsSheet, ...awning]);

// The name entry's edit box, wherever it is: a white bar some 250 pixels wide and 20 high; rows
// with a white run 150 to 330 pixels long starting at about one place, ten of them running.
function nameEntryShown(picture) {
  let rows = 0, start = -1;
  for (let y = 0; y < picture.height; ++y) {
    let best = null;
    for (let x = 0, run = 0; x <= picture.width; ++x) {
      const white = x < picture.width && picture.pixel(x, y).every((v) => v >= 240);
      if (white) ++run;
      else {
        if (run >= 150 && run <= 330) best = x - run;
        run = 0;
      }
    }
    if (best !== null && (rows === 0 || Math.abs(best - start) <= 3)) {
      rows += 1;
      start = best;
      if (rows >= 10) return true;
    } else rows = best === null ? 0 : 1, start = best ?? -1;
  }
  return false;
}

// Every letter is typed as a key that brings that letter, as a keyboard laid out for it does: a
// key press with its text (page.keyboard.type would insert the letters it has no key for as
// composed text, which reaches no page that is not an edit box).
async function typeText(cdp, text) {
  for (const letter of text) {
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: letter, text: letter, unmodifiedText: letter });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: letter });
    await sleep(50);
  }
}

async function pressEnter(cdp) {
  const enter = { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, nativeVirtualKeyCode: 13 };
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...enter, text: '\r', unmodifiedText: '\r' });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...enter });
}

// Whether any file kept in the page's IndexedDB (where the game's records folder is mounted) holds
// the name, in the records table's own code page (windows-1251) or in UTF-8; gives where.
function storedName(page) {
  return page.evaluate(async (wanted) => {
    const decoders = ['windows-1251', 'utf-8'].map((code) => new TextDecoder(code));
    // IDBFS keeps a file as { timestamp, mode, contents }, its contents any typed array.
    const holds = (value) => {
      const data = value?.contents;
      return ArrayBuffer.isView(data) && decoders.some((decoder) => decoder.decode(data).includes(wanted));
    };
    const request = (r) => new Promise((resolve, reject) => { r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
    for (const { name } of await indexedDB.databases()) {
      const db = await request(indexedDB.open(name));
      try {
        for (const store of db.objectStoreNames) {
          const values = await request(db.transaction(store).objectStore(store).getAll());
          if (values.some(holds)) return `${name} (${store})`;
        }
      } finally {
        db.close();
      }
    }
    return null;
  }, name);
}

// What the page's IndexedDB holds, database by database, for a failure's report.
function storedFiles(page) {
  return page.evaluate(async () => {
    const request = (r) => new Promise((resolve, reject) => { r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
    const seen = [];
    for (const { name } of await indexedDB.databases()) {
      const db = await request(indexedDB.open(name));
      for (const store of db.objectStoreNames) {
        const keys = await request(db.transaction(store).objectStore(store).getAllKeys());
        const values = await request(db.transaction(store).objectStore(store).getAll());
        const text = (value) => {
          const data = value?.contents;
          if (!ArrayBuffer.isView(data)) return Object.prototype.toString.call(data);
          return JSON.stringify(new TextDecoder('windows-1251').decode(data).slice(0, 120));
        };
        seen.push(`${name} (${store}): ${keys.map((key, i) => `${key} ${text(values[i])}`).join(', ')}`);
      }
      db.close();
    }
    return seen.join('; ') || 'nothing';
  });
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  for (const file of fs.readdirSync(shots)) if (file.endsWith('.png')) fs.rmSync(path.join(shots, file));
  const puppeteer = loadPuppeteer();
  const server = await serve(site);
  const browser = await launch(puppeteer);
  const consoleLines = [], pageErrors = [];
  // A wait fails at once when the page has failed (an uncaught error stops the game's frames).
  const wait = (what, check, seconds, every) => until(what, () => {
    if (pageErrors.length > 0) throw new Error(`${what}: the page failed: ${pageErrors[0]}`);
    return check();
  }, seconds, every);
  let page;
  try {
    page = await browser.newPage();
    page.on('console', (message) => consoleLines.push(`${message.type()}: ${message.text()}`));
    page.on('pageerror', (error) => {
      consoleLines.push(`page error: ${error.message}`);
      pageErrors.push(error.message);
    });
    page.on('response', (response) => {
      if (response.status() >= 400) consoleLines.push(`${response.status()}: ${response.url()}`);
    });
    page.on('requestfailed', (request) => consoleLines.push(`request failed: ${request.url()} ${request.failure()?.errorText}`));
    const cdp = await page.createCDPSession();
    const screen = new Screen(page);
    const shot = async (file) => {
      await screen.save(path.join(shots, file));
      say(`screenshot ${path.join(shots, file)}`);
    };
    const look = () => screen.look(640);

    // Open: the time from navigation to the game's first frame is the page's own clock (it starts
    // at navigation) when the game said so, as the page noted it (zumbraReadyMs) or else as seen.
    const ready = async (what) => {
      const readyAt = await wait(`${what}: window.zumbraReady`, () => page.evaluate(() =>
        (window.zumbraReady === true ? window.zumbraReadyMs ?? performance.now() : null)).catch(() => null), minutes(5), 20);
      say(`${what}: the first frame ${(readyAt / 1000).toFixed(2)} s after navigation`);
      say(`title: ${await page.title()}; canvas ${(await screen.area()).pixels.join('x')}`);
    };
    say(`opening ${server.url}`);
    await page.goto(server.url, { waitUntil: 'domcontentloaded', timeout: minutes(5) * 1000 });
    await ready('first start');
    await shot('first-frame.png');

    // The menu, fully revealed: its last item, red, is the last to come.
    await screen.point(100, 100);
    await wait('the menu with its five items', async () => menuShown(await look()), minutes(2));
    await shot('menu.png');
    say(`idle menu, 10 s: ${describeShare(await cpuShare(browser, page, 10))}`);

    // The records screen, its table empty; its back button returns to the menu.
    await screen.click(400, 202);
    await screen.point(100, 100);
    await wait('the records screen', async () => recordsShown(await look()), minutes(1));
    await sleep(500);
    await shot('records-empty.png');
    const emptyRow = (await look()).part(...firstName);
    await screen.click(330, 400);
    await screen.point(100, 100);
    await wait('the menu again after the records', async () => menuShown(await look()), minutes(1));

    // A new game: play's panel shows.
    await screen.click(400, 152);
    await screen.point(10, 10, 800);
    await wait('play, its panel', async () => (await screen.look(800)).shows(...panel), minutes(1));
    await sleep(500);
    await shot('play.png');

    const hunter = new Hunter(screen, say, () => pageErrors[0]);
    const attempt = await hunter.hitOne(wait);
    say(`shot a zumbra on attempt ${attempt}`);
    await shot('hit.png');

    // Now ten get away: the game is over, and ten points beat the empty table. The panel goes and
    // the name entry comes up.
    say(`play, 10 s: ${describeShare(await cpuShare(browser, page, 10))}`);
    say('waiting for the zumbras to get away');
    const playing = hitsSum(await screen.look(800));
    await wait('the end of the game', async () => hitsSum(await screen.look(800)) !== playing, minutes(10), 1000);
    await wait('the name entry', async () => nameEntryShown(await look()), minutes(1));
    await shot('name-entry.png');
    await typeText(cdp, name);
    await sleep(500);
    await shot('name-typed.png');
    await screen.point(100, 100);
    await pressEnter(cdp);

    // The name entry gives way to the menu; the records screen shows the name in its first row,
    // and the browser's storage holds it.
    await wait('the menu after the name entry', async () => {
      const picture = await look();
      return menuShown(picture) && !nameEntryShown(picture);
    }, minutes(1));
    await screen.click(400, 202);
    await screen.point(100, 100);
    await wait('the records screen after the name entry', async () => recordsShown(await look()), minutes(1));
    await sleep(500);
    await shot('records.png');
    const row = (await look()).part(...firstName);
    const changed = meanDifference(row, emptyRow);
    say(`the first row's name differs from the empty table's by ${changed.toFixed(1)} a channel`);
    if (changed < 8) throw new Error('the records table shows no name in its first row');
    try {
      say(`the name is kept in ${await wait('the name kept in IndexedDB', () => storedName(page), minutes(1), 500)}`);
    } catch (error) {
      throw new Error(`${error.message}; it holds ${await storedFiles(page)}`);
    }

    // A reload: the game starts again, and its records screen shows the same first row.
    await page.reload({ waitUntil: 'domcontentloaded', timeout: minutes(5) * 1000 });
    await ready('after a reload');
    await screen.point(100, 100);
    await wait('the menu after the reload', async () => menuShown(await look()), minutes(2));
    await screen.click(400, 202);
    await screen.point(100, 100);
    await wait('the records screen after the reload', async () => recordsShown(await look()), minutes(1));
    await sleep(500);
    await shot('records-reloaded.png');
    const kept = meanDifference((await look()).part(...firstName), row);
    say(`after the reload the first row's name differs from the one shown before by ${kept.toFixed(1)} a channel`);
    if (kept > 3) throw new Error('after a reload the records table does not show the name');
    say('PASS');
  } catch (error) {
    console.error(`FAIL: ${error.message}`);
    if (page) {
      await page.screenshot({ path: path.join(shots, 'failure-page.png') }).catch(() => {});
      await new Screen(page).save(path.join(shots, 'failure-canvas.png')).catch(() => {});
      console.error(`screenshots of the failure in ${shots}`);
    }
    console.error(`the page's console:\n${consoleLines.map((line) => `  ${line}`).join('\n')}`);
    process.exitCode = 1;
  } finally {
    await browser.close().catch(() => {});
    await server.stop();
  }
}

await main();
