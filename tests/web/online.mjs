// node tests/web/online.mjs [SITE [SHOTDIR]]: the page served by zumbra3-server (build/, with the
// online table) in headless Chromium: three games that zumbra3-player recorded are submitted to the
// server first; the page must then show the online best ten beside the game, best first, and
// "смотреть" on an entry must play that recorded game in the page: the replay's window comes up and
// its picture moves on. Screenshots in SHOTDIR (default build-web/web-test/online).
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { Screen, meanDifference } from './picture.mjs';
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
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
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

  // "смотреть" on the best: the replay's window, its picture moving on.
  await page.click('#online-list li a');
  await until('the replay on the page', () => page.evaluate(() => window.zumbraReady === true).catch(() => false), 120, 50);
  const title = await page.title();
  say(`watching: ${title}`);
  if (!/replay/.test(title)) throw new Error(`the page does not play the recording: its title is ${title}`);
  const screen = new Screen(page, 1);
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
