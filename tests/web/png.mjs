// The PNG pictures Chromium's screenshots are (8 bits a channel, RGB or RGBA, not interlaced),
// decoded with node's own zlib: decodePng(buffer) gives { width, height, rgb } with three bytes a
// pixel, row by row.
import zlib from 'node:zlib';

const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

export function decodePng(png) {
  if (!png.subarray(0, 8).equals(signature)) throw new Error('not a PNG picture');
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace !== 0)
        throw new Error(`a PNG picture of depth ${depth}, colour type ${colour}, interlace ${interlace}`);
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const row = new Uint8Array(stride), above = new Uint8Array(stride);
  const rgb = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const start = y * (stride + 1);
    const filter = raw[start];
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? row[i - channels] : 0;
      const up = above[i];
      const corner = i >= channels ? above[i - channels] : 0;
      const value = raw[start + 1 + i];
      switch (filter) {
        case 0: row[i] = value; break;
        case 1: row[i] = value + left; break;
        case 2: row[i] = value + up; break;
        case 3: row[i] = value + ((left + up) >> 1); break;
        case 4: row[i] = value + paeth(left, up, corner); break;
        default: throw new Error(`a PNG row filtered by ${filter}`);
      }
    }
    for (let x = 0; x < width; ++x) rgb.set(row.subarray(x * channels, x * channels + 3), (y * width + x) * 3);
    above.set(row);
  }
  return { width, height, rgb };
}
