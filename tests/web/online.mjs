// node tests/web/online.mjs [SITE [SHOTDIR]]: the page served by zumbra3-server (build/, with the
// online table) in headless Chromium: three games that zumbra3-player recorded are submitted to the
// server first; the page must then show the online best ten beside the game, best first; a game
// played in the page with the mouse to a record (one zumbra shot, then ten let go) and a name typed
// must be sent by the page itself and be in the online table with the score the game gave it; and
// "смотреть" on an entry must play that recorded game in the page: the replay's window comes up and
// its picture moves on. Screenshots in SHOTDIR (default build-web/web-test/online).
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { desktopPlayer } from './desktop-player.mjs';
import { Hunter, hitsSum } from './hunt.mjs';
import { Screen, meanDifference } from './picture.mjs';
import { menuShown, nameEntryShown, panel } from './screens.mjs';
import { here, launch, loadPuppeteer, say, until } from './session.mjs';

const site = path.resolve(process.argv[2] ?? path.join(here, 'build-web/site'));
const shots = path.resolve(process.argv[3] ?? path.join(here, 'build-web/web-test/online'));
const build = path.join(here, 'build');
fs.mkdirSync(shots, { recursive: true });
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbra3-online-page-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

// The server, with its database in the scratch folder, on a free port of 127.0.0.1.
const server = spawn(path.join(build, 'zumbra3-server'),
  ['--port', '0', '--db', path.join(scratch, 'online.sqlite'), '--data', path.join(build, 'data'), '--site', site,
   '--scratch', scratch], { stdio: ['ignore', 'pipe', 'inherit'] });
process.on('exit', () => server.kill('SIGKILL'));
let said = '';
server.stdout.on('data', (chunk) => { said += chunk; });
const url = await until('the server', () => /(http:\/\/\S+)/.exec(said)?.[1], 30, 50);
say(`zumbra3-server at ${url}`);

// Three recorded games, each sent with a start token. The server takes a game only once as much
// time has passed since its token as the game lasted: the test ages the tokens in the database
// (python3's sqlite3) rather than wait that long.
const names = ['Ёжик', 'Белка', 'Сова'];
const games = names.map((name, i) => {
  const file = path.join(scratch, `game-${i}.zs`);
  const out = execFileSync(path.join(build, 'zumbra3-player'), ['--seed', String(600 + i), '--aim', String(10 + 30 * i),
    '--name', name, '--dir', build, file], { encoding: 'utf8' });
  return { name, file, points: Number(/points (-?\d+)/.exec(out)[1]) };
});
const post = async (route, body) => {
  const reply = await fetch(new URL(route, url), { method: 'POST', headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(body ?? {}) });
  return { status: reply.status, body: await reply.json() };
};
const tokens = [];
for (const _ of games) tokens.push((await post('api/token')).body.token);
execFileSync('python3', ['-c', 'import sqlite3, sys\nwith sqlite3.connect(sys.argv[1], timeout=10) as db: ' +
  'db.execute("UPDATE tokens SET issued_ms = issued_ms - 3600000")', path.join(scratch, 'online.sqlite')]);
for (const [i, g] of games.entries()) {
  const reply = await post('api/submissions', { token: tokens[i], name: g.name, score: g.points,
    recording: fs.readFileSync(g.file, 'utf8') });
  say(`${g.name}, ${g.points} points: ${reply.status} ${JSON.stringify(reply.body)}`);
  if (reply.status !== 201) throw new Error(`the game of ${g.name} was not entered`);
}

const puppeteer = loadPuppeteer();
const browser = await launch(puppeteer, 'chromium');
try {
  const page = await browser.newPage();
  const errors = [], lines = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => lines.push(message.text()));
  const wait = (what, check, seconds, every) => until(what, () => {
    if (errors.length > 0) throw new Error(`${what}: the page failed: ${errors[0]}`);
    return check();
  }, seconds, every);
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await until('the first menu frame', () => page.evaluate(() => window.zumbraReady === true), 120, 50);
  const rows = await until('the online table beside the game', () => page.evaluate(() =>
    document.documentElement.classList.contains('online') &&
    [...document.querySelectorAll('#online-list li')].map((li) => li.textContent)), 30, 100);
  say(`the online table: ${rows.join(' | ')}`);
  const best = [...games].sort((a, b) => b.points - a.points);
  if (rows.length !== 3 || !best.every((g, i) => rows[i].includes(g.name) && rows[i].includes(String(g.points))))
    throw new Error('the online table does not show the three games, best first');
  await page.screenshot({ path: path.join(shots, 'online-table.png') });

  // A game in the page to a record of the player's own (the browser's table is empty), and its
  // name: the page sends it to the table it was served by.
  const screen = new Screen(page, 1);
  const player = desktopPlayer(page, screen, await page.createCDPSession());
  await screen.point(100, 100);
  await wait('the menu', async () => menuShown(await screen.look(640)), 120);
  await player.select(400, 152);
  await screen.point(10, 10, 800);
  await wait('play, its panel', async () => (await screen.look(800)).shows(...panel), 60);
  const attempt = await new Hunter(screen, player.hand, say, () => errors[0]).hitOne(wait);
  say(`shot a zumbra on attempt ${attempt}; waiting for the zumbras to get away`);
  const playing = hitsSum(await screen.look(800));
  await wait('the end of the game', async () => hitsSum(await screen.look(800)) !== playing, 600, 1000);
  await wait('the name entry', async () => nameEntryShown(await screen.look(640)), 60);
  const ours = 'Сетевик';
  await player.typeName(ours);
  await player.enter();
  await wait('the menu after the name entry', async () => menuShown(await screen.look(640)), 60);
  const sent = await wait('the game\'s word that the online table has it', () =>
    lines.map((line) => /the online table (has the game|refused the game|did not answer|gave no).*/.exec(line)?.[0])
      .find(Boolean), 60);
  say(`the game said: ${sent}`);
  const entered = await until('the page\'s game in the online table', async () => {
    const { entries } = await (await fetch(new URL('api/top', url))).json();
    return entries.find((entry) => entry.name === ours);
  }, 30);
  say(`the online table has ${entered.name}, ${entered.score} points`);
  if (sent !== `the online table has the game: ${ours}, ${entered.score}`)
    throw new Error(`the page's game is not in the online table as the game made it: ${sent}`);

  // "смотреть" on the best: the replay's window, its picture moving on.
  await page.click('#online-list li a');
  await until('the replay on the page', () => page.evaluate(() => window.zumbraReady === true).catch(() => false), 120, 50);
  const title = await page.title();
  say(`watching: ${title}`);
  if (!/replay/.test(title)) throw new Error(`the page does not play the recording: its title is ${title}`);
  const first = await screen.look(800);
  await sleep(3000);
  const later = await screen.look(800);
  const moved = meanDifference(first.rgb, later.rgb);
  say(`the replay's picture moved on by ${moved.toFixed(1)} a channel in 3 s`);
  if (!(moved > 0)) throw new Error('the replay stands still');
  await page.screenshot({ path: path.join(shots, 'online-watch.png') });
  if (errors.length > 0) throw new Error(`the page failed: ${errors[0]}`);
  say('PASS');
} finally {
  await browser.close();
}
process.exit(0);
