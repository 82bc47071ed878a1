// The player of level 1, in play's 800x600 coordinates: finds a zumbra on the field, follows it and
// shoots where it will be, as tests/e2e/play-to-record.sh does under X, with the mouse or a finger. The player sees only the
// screen: a look and the click that follows it can lie a while apart on a busy machine, and the
// zumbra flies on meanwhile, so it never shoots where a zumbra was seen but waits with the
// cross-hair where the zumbra's straight flight will take it, and clicks as it gets there.
import { setTimeout as sleep } from 'node:timers/promises';

// The field is watched from 40 to 760 across and 40 to 470 down: the cross-hair waits in the top
// left corner, and the panel begins at 480.
const watched = { left: 40, top: 40, width: 720, height: 430 };
// The panel's numbers of hits and misses.
const hitsBox = [205, 528, 60, 30], missesBox = [355, 528, 60, 30];
export const hitsSum = (picture) => picture.sum(...hitsBox);
const missesSum = (picture) => picture.sum(...missesBox);

// The middle of five values, in six comparisons: the smaller of a sorted pair that is below the
// other sorted pair cannot be the middle, nor then the smallest of the four left.
function median5(a, b, c, d, e) {
  let t;
  if (a > b) { t = a; a = b; b = t; }
  if (c > d) { t = c; c = d; d = t; }
  if (a > c) { t = b; b = d; d = t; c = a; }
  if (b > e) { t = b; b = e; e = t; }
  if (b > c) { t = e; e = d; d = t; c = b; }
  return Math.min(c, e);
}

// The empty field, learnt from the looks themselves: each pixel's median over the last five looks
// at least 0.8 s apart. A zumbra, some 60 pixels across at 50 pixels a second, covers a pixel in one
// or two of them; a bullet hole stays and so becomes part of the field.
class EmptyField {
  looks = [];
  pixels = null;

  learn(picture) {
    if (this.looks.length > 0 && picture.at - this.looks.at(-1).at < 800) return;
    this.looks.push({ at: picture.at, rgb: picture.part(watched.left, watched.top, watched.width, watched.height) });
    if (this.looks.length > 5) this.looks.shift();
    if (this.looks.length < 5) return;
    const [a, b, c, d, e] = this.looks.map((look) => look.rgb);
    const median = new Uint8Array(a.length);
    for (let i = 0; i < a.length; ++i) median[i] = median5(a[i], b[i], c[i], d[i], e[i]);
    this.pixels = median;
  }
}

// sighting(picture, empty): [x, y], the middle of what differs from the empty field, once that is
// about a zumbra's size and clear of the watched area's edges (of a zumbra half in, the middle is
// not where it seems); null while there is none. Specks (a spark) are worn away first with a 5x5
// square.
function sighting(picture, empty) {
  const { width, height } = watched;
  const now = picture.part(watched.left, watched.top, width, height);
  const differs = new Uint8Array(width * height);
  for (let i = 0, p = 0; p < differs.length; ++p, i += 3) {
    const luma = 0.299 * Math.abs(now[i] - empty[i]) + 0.587 * Math.abs(now[i + 1] - empty[i + 1]) +
      0.114 * Math.abs(now[i + 2] - empty[i + 2]);
    differs[p] = luma > 0.08 * 255 ? 1 : 0;
  }
  // Erosion by a 5x5 square: across, then down.
  const across = new Uint8Array(differs.length), worn = new Uint8Array(differs.length);
  for (let y = 0; y < height; ++y)
    for (let x = 2; x < width - 2; ++x) {
      const p = y * width + x;
      across[p] = differs[p - 2] & differs[p - 1] & differs[p] & differs[p + 1] & differs[p + 2];
    }
  for (let y = 2; y < height - 2; ++y)
    for (let x = 0; x < width; ++x) {
      const p = y * width + x;
      worn[p] = across[p - 2 * width] & across[p - width] & across[p] & across[p + width] & across[p + 2 * width];
    }
  let left = width, right = -1, top = height, bottom = -1;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x)
      if (worn[y * width + x]) {
        left = Math.min(left, x);
        right = Math.max(right, x);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
      }
  if (right < 0 || left <= 2 || top <= 2 || right >= width - 3 || bottom >= height - 3) return null;
  const w = right - left + 1, h = bottom - top + 1;
  if (w < 20 || w > 100 || h < 20 || h > 100) return null;
  return [watched.left + left + Math.floor(w / 2), watched.top + top + Math.floor(h / 2)];
}

// flight(at, track): [x, y, vx, vy]: where the straight line fitted through the sightings
// ({ at, x, y } each) puts the zumbra at the time `at`, and its speed in pixels a second.
function flight(at, track) {
  const n = track.length;
  const s = track.map((t) => (t.at - track[0].at) / 1000);
  const sm = s.reduce((a, b) => a + b) / n;
  const xm = track.reduce((a, t) => a + t.x, 0) / n, ym = track.reduce((a, t) => a + t.y, 0) / n;
  let ss = 0, sx = 0, sy = 0;
  track.forEach((t, i) => {
    const d = s[i] - sm;
    ss += d * d;
    sx += d * (t.x - xm);
    sy += d * (t.y - ym);
  });
  const vx = ss > 0 ? sx / ss : 0, vy = ss > 0 ? sy / ss : 0;
  const q = (at - track[0].at) / 1000 - sm;
  return [Math.round(xm + vx * q), Math.round(ym + vy * q), vx, vy];
}

// A lag of the player's own hand: the last measured or, when that was quicker, halfway between it
// and the one before (a busy machine is slow in bursts).
const later = (before, now) => (now > before ? now : (before + now) / 2);

// How the player's hand shoots. The mouse leads the cross-hair to the spot and clicks, and waits
// with it in the field's corner between shots.
export function mouse(screen) {
  return {
    aim: (x, y) => screen.point(x, y, 800),
    fire: async () => {
      await screen.page.mouse.down();
      await screen.page.mouse.up();
    },
    park: () => screen.point(10, 10, 800),
  };
}

// A finger taps the spot, the cross-hair going there as it shoots; between taps the cross-hair
// stays where the last one was.
export function finger(screen) {
  let spot = null;
  return {
    aim: async (x, y) => {
      spot = [x, y];
    },
    fire: () => screen.tap(...spot, 800),
    park: async () => {},
  };
}

export class Hunter {
  // hand: mouse(screen) or finger(screen); failed() gives what broke the page, if anything has.
  constructor(screen, hand, say, failed) {
    this.screen = screen;
    this.hand = hand;
    this.say = say;
    this.failed = failed;
    this.field = new EmptyField();
    this.pointLag = 0;
    this.clickLag = 0;
  }

  async look() {
    const picture = await this.screen.look(800);
    this.field.learn(picture);
    return picture;
  }

  async point(x, y) {
    const start = Date.now();
    await this.hand.aim(x, y);
    this.pointedIn = Date.now() - start;
    this.pointLag = later(this.pointLag, this.pointedIn);
  }

  // park: the cross-hair out of the watched field, where the hand can put it.
  park() {
    return this.hand.park();
  }

  // follow(playing): looks until one zumbra has been seen in three looks at least, over a second or
  // more; gives those sightings and the last look. playing(picture) says whether play goes on;
  // once it does not, or the page has failed, or ten minutes have gone, follow fails.
  async follow(playing) {
    let track = [];
    const end = Date.now() + 600_000;
    for (;;) {
      if (this.failed()) throw new Error(`following a zumbra: the page failed: ${this.failed()}`);
      if (Date.now() > end) throw new Error('no zumbra was seen flying within 600 s');
      const picture = await this.look();
      const seen = this.field.pixels && sighting(picture, this.field.pixels);
      if (!seen) {
        track = [];
        if (!playing(picture)) throw new Error('play ended before a zumbra was shot');
        continue;
      }
      const [x, y] = seen;
      // A sighting far from the flight seen so far is of another zumbra (the last got away): its
      // flight starts here. No zumbra flies 100 pixels a second, and a sighting is good to 20.
      if (track.length > 0) {
        const last = track.at(-1);
        if ((x - last.x) ** 2 + (y - last.y) ** 2 > (20 + (picture.at - last.at) / 10) ** 2) track = [];
      }
      track.push({ at: picture.at, x, y });
      if (track.length >= 3 && picture.at - track[0].at >= 1000) return { track, picture };
    }
  }

  // shoot(track): the cross-hair goes where the followed zumbra will be a little later than the
  // pointer and a click can get there, and the click is timed to land as the zumbra does. Gives
  // [x, y] shot at, or null when the zumbra will have left the field first.
  async shoot(track) {
    for (let tries = 0; tries < 3; ++tries) {
      const land = Date.now() + this.pointLag + this.clickLag + 300;
      const [x, y, vx, vy] = flight(land, track);
      // Clear of the field's edges, so that the cross-hair and a bullet hole stay in the watched area.
      if (x < 60 || x > 740 || y < 60 || y > 450) return null;
      await this.point(x, y);
      // A pointer slower than before leaves no time to click: aim again, further on.
      if (land - Date.now() < this.clickLag) continue;
      await sleep(land - Date.now() - this.clickLag);
      const clickAt = Date.now();
      await this.hand.fire();
      const clickedBy = Date.now();
      this.clickLag = later(this.clickLag, clickedBy - clickAt);
      const last = track.at(-1);
      this.say(`shot at ${x},${y}, where a zumbra seen at ${last.x},${last.y} flying ${vx.toFixed(0)},${vy.toFixed(0)} ` +
        `pixels a second was to be ${Math.round(land - last.at)} ms after that look; the pointer took ` +
        `${this.pointedIn} ms, the shot ${clickedBy - clickAt} ms and returned ${clickedBy - land} ms from the time planned`);
      return [x, y];
    }
    return null;
  }

  // hitOne(until): follows and shoots zumbras until one falls; up to nine misses still leave the
  // points of a record in the empty table. Fails when none fell.
  async hitOne(until) {
    await this.park();
    const noHits = hitsSum(await this.look());
    const playing = (picture) => hitsSum(picture) === noHits;
    for (let attempt = 1; attempt <= 9;) {
      const { track, picture } = await this.follow(playing);
      const hits = hitsSum(picture), misses = missesSum(picture);
      const shot = await this.shoot(track);
      await this.park();
      if (!shot) continue;
      const result = await until('the panel counting the shot', async () => {
        const now = await this.look();
        if (hitsSum(now) !== hits) return 'hit';
        if (missesSum(now) !== misses) return 'miss';
        return null;
      }, 30, 100);
      if (result === 'hit') {
        // One shot, one count: no miss comes with the hit (a press heard twice would shoot again).
        await sleep(500);
        if (missesSum(await this.look()) !== misses) throw new Error('the shot that hit counted a miss as well');
        return attempt;
      }
      this.say(`missed on attempt ${attempt}`);
      ++attempt;
    }
    throw new Error('no zumbra was shot in nine attempts');
  }
}
