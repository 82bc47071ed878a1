// node tests/web/e2e.mjs [--on chromium|firefox|phone] [SITE [SHOTDIR]]: the browser game end to
// end, driven by puppeteer-core (scripts/web-test-deps installs it): in Debian's Chromium headless
// (chromium, the default), in Debian's Firefox ESR headless over WebDriver BiDi (firefox), or in
// Chromium's emulation of a phone held landscape, 844x390 CSS pixels at 3 device pixels each,
// touched and never clicked (phone). The site (default build-web/site) is served by
// scripts/serve-web on a free port and opened in a 1280x800 window (or the phone's screen); once
// the game says it has drawn (window.zumbraReady) its menu must show, the records screen must show
// an empty table, and a game played with the mouse or a finger (one zumbra shot, then ten let go)
// must end in the name entry, where a name in Cyrillic letters typed and Enter put it into the
// table that the menu's records screen shows and into the browser's storage; after a reload the
// records screen shows it still.
// On the phone also: the picture fills the screen's height with every pixel of the game's; the
// corner button opens the quit question and a tap on "нет" closes it; the game hears every tap as
// one press (the game's own recording of the session counts them) and the shot that hits counts
// no miss; the name goes in through the page's text box over the game's, typed as a phone's
// keyboard types (composing each word); and held upright, the whole game shows above the hint to
// turn the phone, without scrolling.
// Screenshots of each screen are left in SHOTDIR (default build-web/web-test, the phone's and
// Firefox's in folders of their own in it), and of the moment of a failure, with the page's
// console. It prints the time from navigation to the first frame, the share of the machine the
// browser takes over 10 s of the idle menu and 10 s of play (Chromium on the desktop), and on the
// phone the time from a tap to the pointer drawn there; in Chromium the bytes a cold load sends to
// the first menu frame, and whether Chromium would install the page as an app (it must). In
// Chromium on the desktop, once the page's service worker holds the game, the network goes and
// the rest of the test plays offline, reloads included, with the tune the page composes; then, the
// network back, a new build on the server (of a copy of the site) is fetched in the background and
// the next load is that build alone.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { Screen, meanDifference } from './picture.mjs';
import { desktopPlayer, pressEnter } from './desktop-player.mjs';
import { Hunter, finger, hitsSum } from './hunt.mjs';
import {
  firstName, menuShown, nameEntryShown, panel, quitNo, quitQuestion, recordsShown, showsAll, storedFiles, storedName,
} from './screens.mjs';
import { countDownloads, cpuShare, describeShare, here, launch, loadPuppeteer, say, serve, until } from './session.mjs';

const args = process.argv.slice(2);
const on = args[0] === '--on' ? args.splice(0, 2)[1] : 'chromium';
if (!['chromium', 'firefox', 'phone'].includes(on)) throw new Error(`--on ${on}: chromium, firefox or phone`);
const [site = path.join(here, 'build-web/site'), shotsBase = path.join(here, 'build-web/web-test')] = args;
const shots = on === 'chromium' ? shotsBase : path.join(shotsBase, on);
// Ten letters, as many as the name entry takes.
const name = process.env.ZUMBRA_WEB_NAME ?? 'Ёжик Ёлкин';
const minutes = (n) => n * 60;
const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

// The phone's player: a finger taps; the phone's keyboard types into the page's text box as such
// keyboards do, composing each word letter by letter (a slip taken back within the word) and
// committing it, and its Enter key confirms.
function phonePlayer(page, screen, cdp) {
  return {
    hand: finger(screen),
    select: (x, y, width = 640) => screen.tap(x, y, width),
    async typeName(text) {
      for (const word of text.split(/(?<= )/)) {
        const letters = Array.from(word.trimEnd());
        for (let n = 1; n <= letters.length; ++n) {
          const composing = letters.slice(0, n).join('');
          if (n === 2) {
            await cdp.send('Input.imeSetComposition', { text: `${composing}ы`, selectionStart: n + 1, selectionEnd: n + 1 });
            await sleep(50);
          }
          await cdp.send('Input.imeSetComposition', { text: composing, selectionStart: n, selectionEnd: n });
          await sleep(50);
        }
        await cdp.send('Input.insertText', { text: word });
        await sleep(50);
      }
      // One letter more than the box takes.
      await cdp.send('Input.insertText', { text: 'ъ' });
    },
    enter: () => pressEnter(cdp),
  };
}

// The middle of an element of the page, for a finger.
async function middleOf(page, selector) {
  const r = await page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return [box.x + box.width / 2, box.y + box.height / 2, box.width, box.height];
  });
  if (r[2] <= 0 || r[3] <= 0) throw new Error(`${selector} is not shown`);
  return r.slice(0, 2);
}

// A copy of the site in a folder of its own, removed when the test ends: Chromium's run puts a new
// build of it on the server while it plays.
function copyOfSite() {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbra3-site-'));
  process.on('exit', () => fs.rmSync(copy, { recursive: true, force: true }));
  fs.cpSync(site, copy, { recursive: true });
  return copy;
}

// Makes the site in folder a new build: one script changed (its compressed copies gone), the
// service worker written again with the files' digests, as the build writes it.
const newBuildMark = '// a newer build';
function newBuild(folder) {
  fs.appendFileSync(path.join(folder, 'screen.js'), `\n${newBuildMark}\n`);
  execFileSync('cmake', [`-DSITE=${folder}`, `-DTEMPLATE=${path.join(here, 'dist/web/sw.js')}`,
                         '-P', path.join(here, 'dist/web/service-worker.cmake')]);
  for (const file of ['screen.js', 'sw.js'])
    for (const ext of ['.br', '.gz']) fs.rmSync(path.join(folder, file + ext), { force: true });
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  for (const file of fs.readdirSync(shots)) if (file.endsWith('.png')) fs.rmSync(path.join(shots, file));
  const puppeteer = loadPuppeteer();
  const served = on === 'chromium' ? copyOfSite() : site;
  const server = await serve(served);
  const browser = await launch(puppeteer, on === 'firefox' ? 'firefox' : 'chromium');
  say(`${on}: ${await browser.version()}`);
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
    const cdp = on === 'firefox' ? null : await page.createCDPSession();
    if (on === 'phone') await page.setViewport(phone);
    const screen = new Screen(page, on === 'phone' ? phone.deviceScaleFactor : 1);
    const player = on === 'phone' ? phonePlayer(page, screen, cdp) : desktopPlayer(page, screen, cdp);
    const shot = async (file) => {
      await screen.save(path.join(shots, file));
      say(`screenshot ${path.join(shots, file)}`);
    };
    const pageShot = async (file) => {
      await page.screenshot({ path: path.join(shots, file) });
      say(`screenshot of the page ${path.join(shots, file)}`);
    };
    const look = () => screen.look(640);
    const canvas = () => page.$eval('#canvas', (c) => {
      const r = c.getBoundingClientRect();
      return { pixels: [c.width, c.height], shown: [r.width, r.height], rendering: c.style.imageRendering };
    });

    // Open: the time from navigation to the game's first frame is the page's own clock (it starts
    // at navigation) when the game said so, as the page noted it (zumbraReadyMs) or else as seen.
    const ready = async (what) => {
      const readyAt = await wait(`${what}: window.zumbraReady`, () => page.evaluate(() =>
        (window.zumbraReady === true ? window.zumbraReadyMs ?? performance.now() : null)).catch(() => null), minutes(5), 20);
      say(`${what}: the first frame ${(readyAt / 1000).toFixed(2)} s after navigation`);
      say(`title: ${await page.title()}; canvas ${(await screen.area()).pixels.join('x')}`);
    };
    // What a cold load sends over the wire, the page's and its workers' downloads.
    const downloads = cdp ? await countDownloads(cdp) : null;
    // On the phone the game records itself, so that the test can count the presses it heard.
    const url = on === 'phone' ? `${server.url}?record` : server.url;
    say(`opening ${url}`);
    await page.goto(url, { waitUntil: 'domcontentloaded', timeout: minutes(5) * 1000 });
    await ready('first start');
    if (downloads) say(`a cold load to the first menu frame: ${downloads().reduce((sum, f) => sum + f.bytes, 0)} bytes over the wire`);
    if (on === 'chromium') {
      // The page is an app Chromium offers to install: its manifest, read and checked.
      // The page declares it once the game has started: Chromium reads it a moment later.
      let errors = [];
      await wait('the page checked as an app', async () => {
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        errors = installabilityErrors.map((e) => `${e.errorId} ${e.errorArguments.map((a) => a.value).join(' ')}`);
        return errors.length === 0;
      }, 30).catch(() => {});
      say(`installable: ${errors.length === 0 ? 'yes' : errors.join('; ')}`);
      if (errors.length > 0) throw new Error(`Chromium would not install the page: ${errors.join('; ')}`);
    }
    // The tune the page composes once the menu shows, where the game finds it (a RIFF WAVE file of
    // 16-bit mono); the page gives it at most 30 s.
    const music = async (what) => {
      const head = await wait(`${what}: the page's tune`, () => page.evaluate(() => {
        if (Module.zumbraFilesComing.size > 0) return null;
        const file = FS.analyzePath('/data/Music/Zumbra3.wav').exists ? FS.readFile('/data/Music/Zumbra3.wav') : [];
        return { size: file.length, head: String.fromCharCode(...file.slice(0, 4), ...file.slice(8, 12)) };
      }), 60);
      say(`${what}: the music composed by the page, ${head.size} bytes`);
      if (head.head !== 'RIFFWAVE' || head.size < 1_000_000) throw new Error(`no music: ${JSON.stringify(head)}`);
    };
    await music('first start');
    await shot('first-frame.png');

    // The menu, fully revealed: its last item, red, is the last to come.
    if (on !== 'phone') await screen.point(100, 100);
    await wait('the menu with its five items', async () => menuShown(await look()), minutes(2));
    await shot('menu.png');
    if (on === 'chromium') {
      say(`idle menu, 10 s: ${describeShare(await cpuShare(browser, page, 10))}`);
      // After this one visit the page keeps the game: with the network gone it starts again, and
      // the whole game below is played offline.
      const kept = await wait('the service worker holding this version', () => page.evaluate(() =>
        navigator.serviceWorker.getRegistration().then((r) => (r?.active?.state === 'activated' ? r.active.scriptURL : null))), minutes(2), 500);
      say(`kept for offline play by ${kept}`);
      await page.setOfflineMode(true);
      await page.reload({ waitUntil: 'domcontentloaded', timeout: minutes(5) * 1000 });
      await ready('offline');
      await music('offline');
      await screen.point(100, 100);
      await wait('the menu offline', async () => menuShown(await look()), minutes(2));
    }
    if (on === 'phone') {
      // Landscape: the picture takes the screen's whole height, with every pixel of the game's.
      const shown = await canvas();
      say(`the menu's canvas: ${shown.pixels.join('x')} pixels shown at ${shown.shown.join('x')} CSS pixels, ${shown.rendering}`);
      if (shown.pixels[0] !== 640 || shown.pixels[1] !== 480) throw new Error('the canvas has fewer pixels than the game\'s picture');
      if (Math.abs(shown.shown[1] - phone.height) > 1) throw new Error('the picture does not fill the screen\'s height');
      await pageShot('landscape-menu.png');
    }

    // The records screen, its table empty; its back button returns to the menu.
    await player.select(400, 202);
    await wait('the records screen', async () => recordsShown(await look()), minutes(1));
    await sleep(500);
    await shot('records-empty.png');
    const emptyRow = (await look()).part(...firstName);
    await player.select(330, 400);
    await wait('the menu again after the records', async () => menuShown(await look()), minutes(1));

    // A new game: play's panel shows.
    await player.select(400, 152);
    if (on !== 'phone') await screen.point(10, 10, 800);
    await wait('play, its panel', async () => (await screen.look(800)).shows(...panel), minutes(1));
    await sleep(500);
    await shot('play.png');

    if (on === 'phone') {
      // The corner button is the Esc key: the quit question opens, and the game waits.
      const [ex, ey] = await middleOf(page, '#escape');
      await page.touchscreen.tap(ex, ey);
      await wait('the quit question', async () => showsAll(await screen.look(800), quitQuestion), minutes(1));
      await pageShot('quit-question.png');
      // While it asks, a tap only moves the pointer: the time from the tap to the pointer drawn
      // there, looking at that spot alone; then a finger drags it, and a double tap zooms nothing.
      const spot = async (x, y) => (await screen.look(800, [x - 20, y - 20, 40, 40])).rgb;
      const times = [];
      for (const [x, y] of [[150, 300], [650, 300], [150, 420], [650, 420], [400, 250]]) {
        const before = await spot(x, y);
        const start = Date.now();
        await screen.tap(x, y, 800);
        await wait('the pointer where the finger tapped', async () => meanDifference(await spot(x, y), before) > 4, 30, 0);
        times.push(Date.now() - start);
      }
      times.sort((a, b) => a - b);
      say(`from a tap to the pointer drawn there: ${times.join(', ')} ms (median ${times[2]} ms)`);
      const dragged = await spot(250, 350);
      await screen.drag([[400, 250], [300, 300], [250, 350]], 800);
      await wait('the pointer where the finger was dragged', async () => meanDifference(await spot(250, 350), dragged) > 4, 30);
      await screen.tap(250, 350, 800);
      await screen.tap(250, 350, 800);
      const view = await page.evaluate(() => [visualViewport.scale, scrollX, scrollY]);
      if (view.join() !== '1,0,0') throw new Error(`the page zoomed or scrolled under a finger: scale, x, y ${view.join(', ')}`);
      await screen.tap(...quitNo, 800);
      await wait('play again after "нет"', async () => {
        const picture = await screen.look(800);
        return picture.shows(...panel) && !showsAll(picture, quitQuestion);
      }, minutes(1));
    }

    const hunter = new Hunter(screen, player.hand, say, () => pageErrors[0]);
    const attempt = await hunter.hitOne(wait);
    say(`shot a zumbra on attempt ${attempt}`);
    await shot('hit.png');
    if (on === 'phone') await pageShot('play-page.png');

    // Now ten get away: the game is over, and ten points beat the empty table. The panel goes and
    // the name entry comes up.
    if (on === 'chromium') say(`play, 10 s: ${describeShare(await cpuShare(browser, page, 10))}`);
    say('waiting for the zumbras to get away');
    const playing = hitsSum(await screen.look(800));
    await wait('the end of the game', async () => hitsSum(await screen.look(800)) !== playing, minutes(10), 1000);
    const box = await wait('the name entry', async () => nameEntryShown(await look()), minutes(1));
    await shot('name-entry.png');
    if (on === 'phone') {
      // The page's text box lies over the game's, with the focus, for the phone's keyboard.
      const typing = await wait('the text box over the name entry\'s', () => page.evaluate(() => {
        const input = document.querySelector('#typing');
        const r = input.getBoundingClientRect();
        return document.activeElement === input && r.width > 0 ? [r.x, r.y, r.width, r.height] : null;
      }), 30);
      const area = await screen.area(), scale = 640 / area.width;
      const over = [(typing[0] - area.x) * scale, (typing[1] - area.y) * scale, typing[2] * scale];
      say(`the text box lies at ${over.map(Math.round).join(', ')} (x, y, width) of the 640x480 picture; the game's box at ${box.x}, ${box.y}, ${box.width}`);
      if (Math.abs(over[0] - box.x) > 4 || Math.abs(over[1] - box.y) > 4 || Math.abs(over[2] - box.width) > 8)
        throw new Error('the text box is not over the game\'s edit box');
    }
    await player.typeName(name);
    await sleep(500);
    await shot('name-typed.png');
    if (on === 'phone') await pageShot('name-typed-page.png');
    await player.enter();

    // The name entry gives way to the menu; the records screen shows the name in its first row,
    // and the browser's storage holds it.
    await wait('the menu after the name entry', async () => {
      const picture = await look();
      return menuShown(picture) && !nameEntryShown(picture);
    }, minutes(1));
    await player.select(400, 202);
    await wait('the records screen after the name entry', async () => recordsShown(await look()), minutes(1));
    await sleep(500);
    await shot('records.png');
    const row = (await look()).part(...firstName);
    const changed = meanDifference(row, emptyRow);
    say(`the first row's name differs from the empty table's by ${changed.toFixed(1)} a channel`);
    if (changed < 8) throw new Error('the records table shows no name in its first row');
    try {
      say(`the name is kept in ${await wait('the name kept in IndexedDB', () => storedName(page, name), minutes(1), 500)}`);
    } catch (error) {
      throw new Error(`${error.message}; it holds ${await storedFiles(page)}`);
    }

    if (on === 'phone') {
      // Every tap on the picture was one press of the button where it touched, as the game's own
      // recording of the session has them (it writes what it heard within a second or so of its
      // clock): once it has as many as there were taps, a while later it has no more.
      const heard = async () => {
        const recording = await page.evaluate(() => FS.readFile('/tmp/zumbra3.zs', { encoding: 'utf8' }));
        fs.writeFileSync(path.join(shots, 'game.zs'), recording);
        return recording.split('\n').filter((line) => /^press /.test(line)).length;
      };
      await wait('a press for every tap in the game\'s recording', async () => (await heard()) >= screen.taps, 30, 500)
        .catch(async (error) => { throw new Error(`${error.message}: ${await heard()} presses for ${screen.taps} taps`); });
      await sleep(2000);
      const presses = await heard();
      say(`touches on the picture: ${screen.taps}; presses the game heard: ${presses} (${path.join(shots, 'game.zs')})`);
      if (presses !== screen.taps) throw new Error(`${screen.taps} touches on the picture, but the game heard ${presses} presses`);
    }

    // A reload: the game starts again, and its records screen shows the same first row.
    await page.reload({ waitUntil: 'domcontentloaded', timeout: minutes(5) * 1000 });
    await ready('after a reload');
    if (on !== 'phone') await screen.point(100, 100);
    await wait('the menu after the reload', async () => menuShown(await look()), minutes(2));
    await player.select(400, 202);
    await wait('the records screen after the reload', async () => recordsShown(await look()), minutes(1));
    await sleep(500);
    await shot('records-reloaded.png');
    const kept = meanDifference((await look()).part(...firstName), row);
    say(`after the reload the first row's name differs from the one shown before by ${kept.toFixed(1)} a channel`);
    if (kept > 3) throw new Error('after a reload the records table does not show the name');

    if (on === 'chromium') {
      // A new build on the server. The service worker fetches and checks it in the background
      // while the build before plays; the next load is the new build, whole, and only its files
      // are kept.
      await page.setOfflineMode(false);
      newBuild(served);
      await page.reload({ waitUntil: 'domcontentloaded', timeout: minutes(5) * 1000 });
      await ready('the build before, a new one on the server');
      await wait('the new build fetched and checked, waiting', () => page.evaluate(async () =>
        (await navigator.serviceWorker.getRegistration())?.waiting?.state === 'installed'), minutes(2));
      await page.reload({ waitUntil: 'domcontentloaded', timeout: minutes(5) * 1000 });
      await ready('the next load');
      const now = await page.evaluate(async (mark) => ({
        script: (await (await fetch('screen.js')).text()).includes(mark),
        kept: (await caches.keys()).filter((name) => /^zumbra3-[0-9a-f]{16}$/.test(name)).length,
      }), newBuildMark);
      say(`the next load: the new build's script ${now.script ? 'served' : 'NOT served'}; versions kept: ${now.kept}`);
      if (!now.script || now.kept !== 1) throw new Error('the next load after a new build is not the new build alone');
      await screen.point(100, 100);
      await wait('the menu of the new build', async () => menuShown(await look()), minutes(2));
    }

    if (on === 'phone') {
      // Held upright: the whole game as large as it fits across, the hint below it, no scrolling.
      await page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: false });
      const upright = await wait('the picture fitted upright', () => page.evaluate(() => {
        const r = document.querySelector('#canvas').getBoundingClientRect();
        const hint = document.querySelector('#turn').getBoundingClientRect();
        const fits = r.width > 0 && r.x >= 0 && r.y >= 0 && r.right <= innerWidth + 0.5 && hint.bottom <= innerHeight + 0.5;
        const scrolls = document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth;
        return fits && hint.height > 0 && !scrolls ? { picture: [r.x, r.y, r.width, r.height], hint: [hint.y, hint.height] } : null;
      }), 30);
      say(`upright: the picture at ${upright.picture.map(Math.round).join(', ')}, the hint at ${upright.hint.map(Math.round).join(', ')} (y, height)`);
      if (upright.picture[2] < phone.height - 1) throw new Error('upright, the picture does not take the screen\'s width');
      await pageShot('portrait.png');
    }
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
