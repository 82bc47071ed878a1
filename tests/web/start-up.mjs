// node tests/web/start-up.mjs [SITE]: how long the page takes to its first menu frame in headless
// Chromium, served by scripts/serve-web on this machine, and what it downloads on the way:
//   cold     a browser of its own each time (nothing cached, no service worker)
//   reload   the page loaded again where it ran before (its service worker serving it)
//   slow 4g  cold, under Chromium's "Slow 4G" (150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up)
// RUNS cold starts and reloads (5), SLOW_RUNS slow ones (3) give the median and the extremes, and
// the median time of each step the game marks on the way. The bytes are each file's as it came
// over the wire (headers included) on the first cold load, up to its first menu frame. Figures of
// a shared machine: read them, do not assert them (`make web-start-up`).
import path from 'node:path';
import { countDownloads, here, launch, loadPuppeteer, serve, until } from './session.mjs';

const site = path.resolve(process.argv[2] ?? path.join(here, 'build-web/site'));
const runs = Number(process.env.RUNS ?? 5);
const slowRuns = Number(process.env.SLOW_RUNS ?? 3);
const slow4g = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

// Each browser started leaves a hook to remove its profile at the end.
process.setMaxListeners(runs + slowRuns + 8);
const puppeteer = loadPuppeteer();
const server = await serve(site);

// The game's marks of its start ("zumbra3: start: SECONDS STEP") with the page's clock at each.
function noteMarks() {
  const warn = console.warn.bind(console);
  window.zumbraMarks = [];
  console.warn = (line, ...rest) => {
    const step = / start: \S+ (.*)$/.exec(String(line))?.[1];
    if (step) window.zumbraMarks.push([step, performance.now()]);
    warn(line, ...rest);
  };
}

// open(page): navigates and waits for the first menu frame; gives its time and the game's marks,
// and what seen() gives at once when the frame is seen.
async function open(page, how = (p) => p.goto(server.url, { waitUntil: 'domcontentloaded', timeout: 300_000 }),
                    seen = () => null) {
  await how(page);
  const ms = await until('the first menu frame', () =>
    page.evaluate(() => (window.zumbraReady === true ? window.zumbraReadyMs : null)).catch(() => null), 300, 10);
  const files = seen();
  const marks = await page.evaluate(() => window.zumbraMarks);
  return { ms, marks, files };
}

async function coldStart(conditions) {
  const browser = await launch(puppeteer, 'chromium');
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(noteMarks);
    const cdp = await page.createCDPSession();
    const downloads = await countDownloads(cdp);
    if (conditions) {
      await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
      await cdp.send('Network.emulateNetworkConditions', conditions);
    }
    return await open(page, undefined, downloads);
  } finally {
    await browser.close();
  }
}

async function reloads(count) {
  const browser = await launch(puppeteer, 'chromium');
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(noteMarks);
    await open(page);
    // The service worker keeps the version once the game has run: reloads come from it.
    await until('the page kept by its service worker', () =>
      page.evaluate(() => navigator.serviceWorker.ready.then((r) => r.active?.state === 'activated')), 60);
    await page.reload({ waitUntil: 'domcontentloaded' });
    await until('the reloaded page controlled', () => page.evaluate(() => navigator.serviceWorker.controller !== null), 60);
    const results = [];
    for (let i = 0; i < count; ++i) results.push(await open(page, (p) => p.reload({ waitUntil: 'domcontentloaded' })));
    return results;
  } finally {
    await browser.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;

function report(what, results) {
  const times = results.map((r) => r.ms);
  console.log(`${what}: the first menu frame after ${seconds(median(times))} (median of ${times.length}; ` +
              `${seconds(Math.min(...times))} to ${seconds(Math.max(...times))})`);
  const steps = new Map();
  for (const r of results) for (const [step, at] of r.marks ?? []) steps.set(step, [...(steps.get(step) ?? []), at]);
  for (const [step, at] of steps) console.log(`  ${step.padEnd(12)} ${seconds(median(at))}`);
}

const cold = [];
for (let i = 0; i < runs; ++i) cold.push(await coldStart(null));
console.log('a cold load, file by file (bytes over the wire, headers included):');
const files = cold[0].files.sort((a, b) => b.bytes - a.bytes);
for (const f of files) console.log(`  ${String(f.bytes).padStart(9)}  ${new URL(f.url).pathname}`);
console.log(`  ${String(files.reduce((sum, f) => sum + f.bytes, 0)).padStart(9)}  in all (${files.length} files)`);
report('cold', cold);
report('reload', await reloads(runs));
const slow = [];
for (let i = 0; i < slowRuns; ++i) slow.push(await coldStart(slow4g));
report('slow 4g', slow);
await server.stop();
