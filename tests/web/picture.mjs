// The game's picture as the player sees it in the page: the canvas, scaled by the page to the window
// with its aspect kept. Looks are screenshots of the canvas's place on the page, sampled back to the
// size of the screen the game shows (640x480 for the menus, 800x600 for play), so that every point
// is given in the game's own coordinates, as the Linux end-to-end tests give them on an X screen.
// The pointer is placed, and a finger taps, through the same mapping.
import fs from 'node:fs';
import { decodePng } from './png.mjs';

export class Picture {
  constructor(width, height, rgb, at) {
    Object.assign(this, { width, height, rgb, at });
  }

  pixel(x, y) {
    const i = (y * this.width + x) * 3;
    return [this.rgb[i], this.rgb[i + 1], this.rgb[i + 2]];
  }

  // About that colour at x, y: each channel within 16 (the game's 16-bit colours, converted and
  // filtered by the scaling).
  shows(x, y, colour) {
    return this.pixel(x, y).every((value, i) => Math.abs(value - colour[i]) <= 16);
  }

  // The pixels of a rectangle, row by row.
  part(left, top, width, height) {
    const out = new Uint8Array(width * height * 3);
    for (let y = 0; y < height; ++y) {
      const from = ((top + y) * this.width + left) * 3;
      out.set(this.rgb.subarray(from, from + width * 3), y * width * 3);
    }
    return out;
  }

  // A rectangle's pixels as a string that changes whenever any of them does.
  sum(left, top, width, height) {
    return Buffer.from(this.part(left, top, width, height)).toString('base64');
  }
}

// The mean difference, per channel, between two equal rectangles' pixels.
export function meanDifference(a, b) {
  let total = 0;
  for (let i = 0; i < a.length; ++i) total += Math.abs(a[i] - b[i]);
  return total / a.length;
}

export class Screen {
  // deviceScale: the page's device pixels to a CSS pixel. Where it is more than 1 (a phone's), a
  // look is taken at about the game's own size rather than the screen's many pixels.
  constructor(page, deviceScale = 1) {
    this.page = page;
    this.deviceScale = deviceScale;
    this.taps = 0;  // touches on the picture so far (a drag is one)
    // Chromium can take a screenshot quickly at the cost of its compression; WebDriver BiDi cannot.
    this.quickShots = page.browser().protocol !== 'webDriverBiDi';
  }

  // Where the game's picture is on the page, in CSS pixels: inside the canvas's box, its aspect kept.
  async area() {
    const box = await this.page.evaluate(() => {
      const canvas = document.querySelector('#canvas');
      const r = canvas.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height, pixels: [canvas.width, canvas.height] };
    });
    const scale = Math.min(box.width / box.pixels[0], box.height / box.pixels[1]);
    const width = box.pixels[0] * scale, height = box.pixels[1] * scale;
    return { x: box.x + (box.width - width) / 2, y: box.y + (box.height - height) / 2, width, height, pixels: box.pixels };
  }

  // look(width, part): the picture sampled to width x (3/4 width), or only the part of it given
  // as [left, top, width, height] in those coordinates (a quicker look); its `at` is the time
  // (Date.now()) the screenshot was taken, the middle of the call.
  async look(width = 640, part = null) {
    const area = await this.area();
    const scale = area.width / width;
    const [left, top, w, h] = part ?? [0, 0, width, (width * 3) / 4];
    const start = Date.now();
    const clip = { x: area.x + left * scale, y: area.y + top * scale, width: w * scale, height: h * scale };
    if (this.deviceScale !== 1) clip.scale = 1 / (scale * this.deviceScale);
    const png = await this.page.screenshot({ clip, optimizeForSpeed: this.quickShots });
    const at = (start + Date.now()) / 2;
    const shot = decodePng(Buffer.from(png));
    const rgb = new Uint8Array(w * h * 3);
    for (let y = 0; y < h; ++y) {
      const sy = Math.min(shot.height - 1, Math.floor(((y + 0.5) * shot.height) / h));
      for (let x = 0; x < w; ++x) {
        const sx = Math.min(shot.width - 1, Math.floor(((x + 0.5) * shot.width) / w));
        const from = (sy * shot.width + sx) * 3;
        rgb.set(shot.rgb.subarray(from, from + 3), (y * w + x) * 3);
      }
    }
    return new Picture(w, h, rgb, at);
  }

  // The page's point for the game's x, y on a screen `width` wide.
  async toPage(x, y, width = 640) {
    const area = await this.area();
    const scale = area.width / width;
    return [area.x + (x + 0.5) * scale, area.y + (y + 0.5) * scale];
  }

  async point(x, y, width = 640) {
    const [px, py] = await this.toPage(x, y, width);
    await this.page.mouse.move(px, py);
  }

  async click(x, y, width = 640) {
    await this.point(x, y, width);
    await this.page.mouse.down();
    await this.page.mouse.up();
  }

  // A finger put down at the first point, moved through the others and lifted at the last.
  async drag(points, width = 640) {
    const [first, ...rest] = await Promise.all(points.map(([x, y]) => this.toPage(x, y, width)));
    await this.page.touchscreen.touchStart(...first);
    for (const point of rest) await this.page.touchscreen.touchMove(...point);
    await this.page.touchscreen.touchEnd();
    ++this.taps;
  }

  // A finger's tap there: it touches and lifts at once.
  async tap(x, y, width = 640) {
    const [px, py] = await this.toPage(x, y, width);
    await this.page.touchscreen.tap(px, py);
    ++this.taps;
  }

  // The canvas's place on the page as it is, into a PNG file.
  async save(file) {
    fs.writeFileSync(file, await this.page.screenshot({ clip: await this.area() }));
  }
}
