// Writes a synthetic milling program of a given number of lines: pocketing passes of short
// G01 moves with occasional arcs, feed changes, comments, retracts and tool changes, the mix
// that a CAM post-processor emits.
//   node generate-program.mjs <lines> <file>
import { writeFileSync } from 'node:fs';

export function generateProgram(lineCount) {
  let seed = 12345;
  const random = () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
  };
  const coordinate = (range) => ((random() * 2 - 1) * range).toFixed(3);
  const lines = ['O3003 (SENTETIK CEP FREZELEME)', 'G21 G90 G40 G80 G49'];
  let tool = 0;
  while (lines.length < lineCount - 2) {
    if (lines.length % 5000 === 2) {
      tool = (tool % 12) + 1;
      const id = String(tool).padStart(2, '0');
      lines.push(
        `T${id} M06 (TAKIM ${id})`,
        `G43 H${id}`,
        `S${2000 + tool * 200} M03`,
        `G00 X${coordinate(200)} Y${coordinate(150)} Z15.`,
        'G00 Z2.',
        `G01 Z-${(random() * 5).toFixed(2)} F250`,
      );
      continue;
    }
    const r = random();
    if (r < 0.05) lines.push(`G02 X${coordinate(200)} Y${coordinate(150)} I${coordinate(10)} J${coordinate(10)}`);
    else if (r < 0.08) lines.push(`G01 X${coordinate(200)} Y${coordinate(150)} F${Math.round(400 + random() * 800)}`);
    else if (r < 0.09) lines.push('(PASO DEGISIMI)');
    else if (r < 0.1) lines.push(`G00 Z5.`, `G01 Z-${(random() * 5).toFixed(2)}`);
    else lines.push(`X${coordinate(200)} Y${coordinate(150)}`);
  }
  lines.length = Math.min(lines.length, lineCount - 2);
  lines.push('M05', 'M30');
  return lines.join('\n');
}

if (process.argv[1] && import.meta.url.endsWith(process.argv[1].split('/').pop())) {
  const [lineCount, file] = process.argv.slice(2);
  writeFileSync(file, generateProgram(Number(lineCount)));
}
