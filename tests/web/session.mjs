// What the browser tests stand on: the site served by scripts/serve-web, Debian's Chromium headless
// with WebGL in software or Debian's Firefox ESR headless (over WebDriver BiDi), patient waits, and
// the share of the machine the browser takes.
import { spawn, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

export const here = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// The node packages of tests/web, installed once outside the clone by scripts/web-test-deps.
export function loadPuppeteer() {
  const modules = execFileSync(path.join(here, 'scripts/web-test-deps'), { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] }).trim();
  return createRequire(path.join(modules, 'index.js'))('puppeteer-core');
}

const started = Date.now();
export function say(text) {
  console.log(`[${((Date.now() - started) / 1000).toFixed(1).padStart(6)} s] ${text}`);
}

// until(what, check, seconds): calls check every `every` ms until it gives something other than
// undefined, null or false, and returns that; fails naming `what` once `seconds` have gone by.
export async function until(what, check, seconds, every = 200) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value !== undefined && value !== null && value !== false) return value;
    if (Date.now() > end) throw new Error(`${what}: not within ${seconds} s`);
    await sleep(every);
  }
}

// serve(site): scripts/serve-web on a free port; gives { url, stop }.
export async function serve(site) {
  const server = spawn('python3', [path.join(here, 'scripts/serve-web'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  let said = '';
  server.stdout.on('data', (chunk) => { said += chunk; });
  const exited = new Promise((resolve) => server.on('exit', resolve));
  // However the test ends (Ctrl+C too), the server goes with it.
  process.on('exit', () => server.kill('SIGTERM'));
  const url = await until('the site served', () => {
    if (server.exitCode !== null) throw new Error(`scripts/serve-web ended with status ${server.exitCode}`);
    return /(http:\/\/\S+)/.exec(said)?.[1];
  }, 60, 50);
  return { url, stop: async () => { server.kill('SIGTERM'); await exited; } };
}

// launch(puppeteer, browser): headless Chromium ('chromium') or Firefox ESR ('firefox') in a fresh
// profile of its own (so the records start empty and survive a reload), the window 1280x800; the
// profile is removed when the test ends.
export async function launch(puppeteer, browser = 'chromium') {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbra3-web-test-'));
  process.on('exit', () => fs.rmSync(profile, { recursive: true, force: true }));
  const common = { headless: true, userDataDir: profile, defaultViewport: { width: 1280, height: 800 }, protocolTimeout: 300_000 };
  if (browser === 'firefox') {
    return puppeteer.launch({
      ...common,
      browser: 'firefox',
      executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
      args: ['--width=1280', '--height=800'],
      // Sound may start without the player's say; nothing is fetched from outside.
      extraPrefsFirefox: { 'media.autoplay.default': 0, 'app.update.enabled': false, 'browser.shell.checkDefaultBrowser': false },
    });
  }
  return puppeteer.launch({
    ...common,
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: [
      '--no-sandbox', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--window-size=1280,800', '--no-first-run', '--no-default-browser-check',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-default-apps', '--disable-extensions', '--metrics-recording-only',
      '--disable-breakpad', '--password-store=basic', '--use-mock-keychain',
      // The game runs on in a page nobody looks at: no throttling of its timers and frames.
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
      '--disable-backgrounding-occluded-windows', '--autoplay-policy=no-user-gesture-required',
    ],
  });
}

// The processes of a browser: each of its descendants' CPU time in clock ticks, by kind
// (browser, renderer, gpu-process, utility, zygote).
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
function processTimes(root) {
  const parents = new Map(), stats = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(name), Number(fields[1]));
      stats.set(Number(name), Number(fields[11]) + Number(fields[12]));
    } catch {
      // Gone meanwhile.
    }
  }
  const times = {};
  for (const [pid, ticks] of stats) {
    let p = pid;
    while (p > 1 && p !== root) p = parents.get(p) ?? 0;
    if (p !== root) continue;
    let kind = 'browser';
    try {
      kind = /--type=(\S+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').replaceAll('\0', ' '))?.[1] ?? 'browser';
    } catch {
      continue;
    }
    times[kind] = (times[kind] ?? 0) + ticks;
  }
  return times;
}

// cpuShare(browser, page, seconds): over the next seconds, the share of one core the page's own
// work took (Performance.getMetrics' TaskDuration: its main thread, where the browser tells it),
// and each kind of the browser's processes (from /proc), in %.
export async function cpuShare(browser, page, seconds) {
  const root = browser.process().pid;
  const metrics = () => page.metrics().catch(() => null);
  const before = processTimes(root), metricsBefore = await metrics(), t0 = Date.now();
  await sleep(seconds * 1000);
  const after = processTimes(root), metricsAfter = await metrics();
  const wall = (Date.now() - t0) / 1000;
  const share = {};
  if (metricsBefore && metricsAfter) share.page = (100 * (metricsAfter.TaskDuration - metricsBefore.TaskDuration)) / wall;
  for (const kind of Object.keys(after)) share[kind] = (100 * (after[kind] - (before[kind] ?? 0))) / ticksPerSecond / wall;
  return share;
}

export function describeShare(share) {
  return Object.entries(share).map(([kind, value]) => `${kind} ${value.toFixed(1)}%`).join(', ');
}

// countDownloads(cdp): from now on, each file the page and its workers download, as Chromium's
// network events count it over the wire (headers and bodies, compressed as the server sent them):
// gives a function that lists them so far, [{ url, bytes }], in the order they finished. A worker's
// session is held at its start until its downloads are counted too.
export async function countDownloads(cdp) {
  const files = [];
  const watch = (session) => {
    const urls = new Map();
    session.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
    session.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
    session.on('Network.loadingFinished', (e) => files.push({ url: urls.get(e.requestId) ?? '?', bytes: e.encodedDataLength }));
    return session.send('Network.enable');
  };
  // The worker is let go right after (a service worker answers Network.enable only once it runs).
  cdp.on('sessionattached', (session) => {
    watch(session).catch(() => {});
    session.send('Runtime.runIfWaitingForDebugger').catch(() => {});
  });
  await watch(cdp);
  await cdp.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: true, flatten: true });
  return () => [...files];
}
