// Draws the application mark (a blue gear on a navy tile) and writes every icon file the build and
// the packages use. Run with `node icons/generate-icons.mjs` after changing the drawing; the outputs
// are committed.
import { writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));

const navy = [0x0b, 0x11, 0x20];
const rim = [0x1e, 0x29, 0x3b];
const skyLight = [0x38, 0xbd, 0xf8];
const skyDeep = [0x02, 0x84, 0xc7];

const teeth = 8;
const rootRadius = 0.29;
const tipRadius = 0.41;
const boreRadius = 0.125;
const tileCornerRadius = 0.2;
const rimWidth = 0.035;
const supersampling = 8; // samples per pixel side

// Signed distance to the tile (a rounded square filling the icon), negative inside.
function tileDistance(x, y) {
  const half = 0.5 - tileCornerRadius;
  const qx = Math.abs(x - 0.5) - half;
  const qy = Math.abs(y - 0.5) - half;
  const outside = Math.hypot(Math.max(qx, 0), Math.max(qy, 0));
  return outside + Math.min(Math.max(qx, qy), 0) - tileCornerRadius;
}

function insideGear(x, y) {
  const dx = x - 0.5;
  const dy = y - 0.5;
  const r = Math.hypot(dx, dy);
  if (r < boreRadius || r > tipRadius) return false;
  if (r <= rootRadius) return true;
  // Trapezoid teeth: wide at the root, narrow at the tip (as fractions of one tooth period).
  const turn = (Math.atan2(dy, dx) / (2 * Math.PI) + 1.0625) * teeth;
  const fromToothCentre = Math.abs((turn % 1) - 0.5);
  const along = (r - rootRadius) / (tipRadius - rootRadius);
  return fromToothCentre < 0.27 - 0.11 * along;
}

function mix(a, b, t) {
  return a.map((v, i) => v + (b[i] - v) * t);
}

// Colour and coverage of one sample point.
function sample(x, y) {
  const distance = tileDistance(x, y);
  if (distance > 0) return null;
  if (insideGear(x, y)) return mix(skyLight, skyDeep, Math.min(1, Math.max(0, (y - 0.1) / 0.8)));
  return distance > -rimWidth ? rim : navy;
}

function render(size) {
  const pixels = Buffer.alloc(size * size * 4);
  const n = supersampling;
  for (let py = 0; py < size; py++) {
    for (let px = 0; px < size; px++) {
      let r = 0,
        g = 0,
        b = 0,
        covered = 0;
      for (let sy = 0; sy < n; sy++) {
        for (let sx = 0; sx < n; sx++) {
          const colour = sample((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size);
          if (!colour) continue;
          r += colour[0];
          g += colour[1];
          b += colour[2];
          covered++;
        }
      }
      const at = (py * size + px) * 4;
      if (covered > 0) {
        pixels[at] = Math.round(r / covered);
        pixels[at + 1] = Math.round(g / covered);
        pixels[at + 2] = Math.round(b / covered);
      }
      pixels[at + 3] = Math.round((covered / (n * n)) * 255);
    }
  }
  return pixels;
}

const crcTable = Array.from({ length: 256 }, (_, k) => {
  let c = k;
  for (let i = 0; i < 8; i++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const typed = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(typed));
  return Buffer.concat([length, typed, crc]);
}

function encodePng(size, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; // bit depth
  header[9] = 6; // RGBA
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; y++) rgba.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// An .ico whose images are stored as PNG (as Windows Vista and later read them).
function encodeIco(images) {
  const header = Buffer.alloc(6);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(images.length, 4);
  const entries = [];
  let offset = 6 + 16 * images.length;
  for (const { size, png } of images) {
    const entry = Buffer.alloc(16);
    entry[0] = size;
    entry[1] = size;
    entry.writeUInt16LE(1, 4); // colour planes
    entry.writeUInt16LE(32, 6); // bits per pixel
    entry.writeUInt32LE(png.length, 8);
    entry.writeUInt32LE(offset, 12);
    offset += png.length;
    entries.push(entry);
  }
  return Buffer.concat([header, ...entries, ...images.map((image) => image.png)]);
}

const rendered = new Map([16, 24, 32, 128, 256].map((size) => [size, render(size)]));
const png = (size) => encodePng(size, rendered.get(size));

writeFileSync(`${here}/32x32.png`, png(32));
writeFileSync(`${here}/128x128.png`, png(128));
writeFileSync(`${here}/128x128@2x.png`, png(256));
writeFileSync(`${here}/icon.ico`, encodeIco([16, 24, 32].map((size) => ({ size, png: png(size) }))));
// The window icon compiled into the host: the 16-pixel image as raw RGBA rows.
writeFileSync(`${here}/window-icon-16.rgba`, rendered.get(16));
