// analyzeGcode through the WebAssembly build against a direct model written with the page's own
// string machinery (split, replace, toUpperCase, a regular expression, parseFloat, toFixed), on
// random programs full of the characters where C++ and JavaScript text rules could part.
import { beforeAll, describe, expect, it } from 'vitest';
import {
  analyzeGcode,
  engineReady,
  findingKindNames,
  toolPalette,
  type FindingKind,
  type GcodeAnalysis,
  type Vec3,
} from '../index';

beforeAll(() => engineReady);

type Limits = [number, number];

/** toFixed writes 1e21 and above in exponent form, an overflow as Infinity or NaN: the findings name such a coordinate instead. */
const writable = (coordinate: number) => Math.abs(coordinate) < 1e21;

/** String(v) with its exponent written out: the findings never show "1e-7" or "1e+21". */
function withoutExponent(value: number): string {
  const text = String(value);
  const match = /^(-?)(\d)(?:\.(\d+))?e([+-]\d+)$/.exec(text);
  if (!match) return text;
  const [, sign, leading, fraction = '', power] = match;
  const digits = leading + fraction;
  const point = Number(power) + 1; // value = 0.digits × 10^point
  if (point >= digits.length) return sign + digits + '0'.repeat(point - digits.length);
  if (point > 0) return `${sign}${digits.slice(0, point)}.${digits.slice(point)}`;
  return `${sign}0.${'0'.repeat(-point)}${digits}`;
}

const toolNumberTooLarge =
  'T kodundaki takım numarası çok büyük, hiçbir takımı göstermiyor; bu satırda takım değiştirilmedi.';
const unreadPlace = (lines: number, first: number) =>
  `${lines} satırda # parametresi veya [ ] ifadesiyle yazılmış (ilki Satır ${first})`;
const noMovesLead = 'Programda simülasyonun okuyabildiği hiçbir hareket yok: ';
const noMovesConsequence = '; takım yolu, strok denetimi ve süre bu program için çıkarılamadı.';

function modelAnalysis(text: string, limits: [Limits, Limits, Limits], rapidFeedMmMin: number) {
  const axes = ['X', 'Y', 'Z'] as const;
  let position: Vec3 = [0, 0, 0];
  let motion = 'G00';
  let incremental = false;
  let feed = 0;
  let spindleRpm = 0;
  let spindleOn = false;
  let compensation = false;
  let programEnd = false;
  let anyToolWord = false;
  let anyAxisWord = false;
  let unreadAxisLines = 0;
  let firstUnreadAxisLine = 0;
  let tool: string | null = null;
  const seen: string[] = [];
  const stats = new Map<string, { cut: number; rapid: number; time: number; count: number }>();
  let rapid = 0;
  let cut = 0;
  let time = 0;
  const minBounds: Vec3 = [0, 0, 0];
  const maxBounds: Vec3 = [0, 0, 0];
  const errors: string[] = [];
  const warnings: string[] = [];
  const errorFindings = { kinds: [] as number[], lineNumbers: [] as number[] };
  const warningFindings = { kinds: [] as number[], lineNumbers: [] as number[] };
  const error = (kind: FindingKind, line: number, text: string) => {
    errors.push(text);
    errorFindings.kinds.push(findingKindNames.indexOf(kind));
    errorFindings.lineNumbers.push(line);
  };
  const warning = (kind: FindingKind, line: number, text: string) => {
    warnings.push(text);
    warningFindings.kinds.push(findingKindNames.indexOf(kind));
    warningFindings.lineNumbers.push(line);
  };
  const segments: GcodeAnalysis['segments'] = [];
  const lines = text.split(/\r?\n/);
  lines.forEach((raw, index) => {
    const line = index + 1;
    const clean = raw
      .replace(/\([^)]*\)/g, '')
      .split(';')[0]
      .trim()
      .toUpperCase();
    if (!clean) return;
    const words: Record<string, number> = {};
    const g: number[] = [];
    const m: number[] = [];
    const unread = new Set([...clean.matchAll(/([A-Z])\s*[+-]?[#[]/g)].map(([, letter]) => letter));
    for (const [, letter, number] of clean.matchAll(/([A-Z])\s*([+-]?\d*\.?\d+)/g)) {
      const value = parseFloat(number);
      words[letter] = value;
      if (letter === 'G') g.push(Math.round(value));
      if (letter === 'M') m.push(Math.round(value));
    }
    if (g.includes(90)) incremental = false;
    if (g.includes(91)) incremental = true;
    if (g.includes(43)) compensation = true;
    if (g.includes(49)) compensation = false;
    if (m.includes(3) || m.includes(4)) spindleOn = true;
    if (m.includes(5)) spindleOn = false;
    if (m.includes(30) || m.includes(2)) programEnd = true;
    if ('S' in words) spindleRpm = Math.round(words.S);
    if ('F' in words) feed = words.F;
    if ('T' in words) {
      const number = Math.round(words.T) + 0;
      if (Math.abs(number) <= Number.MAX_SAFE_INTEGER) {
        tool = `T${String(number).padStart(2, '0')}`;
        if (!seen.includes(tool)) seen.push(tool);
        time += 5;
        anyToolWord = true;
      } else {
        error('toolNumber', line, `Satır ${line}: ${toolNumberTooLarge}`);
      }
    }
    for (const code of g) if (code === 0 || code === 1 || code === 2 || code === 3) motion = `G0${code}`;
    const dwell = g.includes(4);
    const target: Vec3 = [...position];
    let hasAxisWord = false;
    axes.forEach((axis, k) => {
      if ((axis === 'X' && dwell) || !(axis in words)) return;
      target[k] = incremental ? position[k] + words[axis] : words[axis];
      hasAxisWord = true;
    });
    if ((!dwell && unread.has('X')) || unread.has('Y') || unread.has('Z')) {
      if (unreadAxisLines === 0) firstUnreadAxisLine = line;
      unreadAxisLines += 1;
    }
    anyAxisWord ||= hasAxisWord;
    if (hasAxisWord) {
      axes.forEach((axis, k) => {
        const [min, max] = limits[k];
        if (!(min <= target[k] && target[k] <= max)) {
          error(
            'stroke',
            line,
            writable(target[k])
              ? `Satır ${line}: ${axis}=${target[k].toFixed(3)} mm tezgâh sınırını (${withoutExponent(min)} ila ${withoutExponent(max)} mm) AŞTI!`
              : `Satır ${line}: ${axis} değeri hesaplanamayacak kadar büyük; tezgâh sınırını (${withoutExponent(min)} ila ${withoutExponent(max)} mm) AŞTI!`,
          );
        }
      });
      if (motion !== 'G00') {
        if (!spindleOn || spindleRpm <= 0) {
          error(
            'spindle',
            line,
            `Satır ${line}: Fener mili çalıştırılmadan (M03 / S eksik) talaşlı kesme hareketi (${motion}) yapıldı!`,
          );
        }
        if (feed <= 0)
          error('feed', line, `Satır ${line}: İlerleme hızı (F) tanımlanmadan kesme hareketi (${motion}) yapıldı!`);
      }
    }
    if (motion === 'G00' && target[2] < position[2] && target[2] < 0) {
      warning(
        'rapidDive',
        line,
        writable(target[2])
          ? `Satır ${line}: G00 hızlı ilerleme ile Z=${target[2].toFixed(3)} eksi koda dalış yapılıyor! Çarpma (Crash) riski!`
          : `Satır ${line}: G00 hızlı ilerleme ile hesaplanamayacak kadar derin bir eksi Z koduna dalış yapılıyor! Çarpma (Crash) riski!`,
      );
    }
    if (dwell) time += 'P' in words ? words.P : 'X' in words ? words.X : 0;
    const [dx, dy, dz] = [target[0] - position[0], target[1] - position[1], target[2] - position[2]];
    const length = Math.sqrt(dx * dx + dy * dy + dz * dz);
    if (!(length <= 0.0001)) {
      const moveTool = tool ?? 'T01';
      if (!seen.includes(moveTool)) seen.push(moveTool);
      const t = motion === 'G00' ? length / (rapidFeedMmMin / 60) : length / ((feed > 0 ? feed : 500) / 60);
      if (motion === 'G00') rapid += length;
      else cut += length;
      time += t;
      const stat = stats.get(moveTool) ?? { cut: 0, rapid: 0, time: 0, count: 0 };
      if (motion === 'G00') stat.rapid += length;
      else stat.cut += length;
      stat.time += t;
      stat.count += 1;
      stats.set(moveTool, stat);
      segments.push({
        startPos: [...position],
        endPos: [...target],
        motionType: motion as 'G00',
        feedRate: feed,
        lineNumber: line,
        toolNumber: moveTool,
        color: toolPalette[seen.indexOf(moveTool) % 7],
      });
    }
    position = target;
    for (let k = 0; k < 3; k++) {
      minBounds[k] = Math.min(minBounds[k], position[k]);
      maxBounds[k] = Math.max(maxBounds[k], position[k]);
    }
  });
  if (!programEnd) warning('programEnd', 0, 'Program sonu komutu (M30 veya M02) bulunamadı.');
  if (anyToolWord && !compensation)
    warning('toolLength', 0, 'Takım değiştirilmiş ancak G43 H (takım boy telafisi) kodu çağrılmamış.');
  if (/[^ \t\v\f\r\n]/.test(text)) {
    if (segments.length > 0) {
      if (unreadAxisLines > 0)
        warning(
          'unreadAxes',
          0,
          `Eksen değerleri ${unreadPlace(unreadAxisLines, firstUnreadAxisLine)}. Simülasyon parametre ve ifade hesaplamaz: bu satırların hareketleri takım yolunda, strok denetiminde ve sürede yok.`,
        );
    } else if (unreadAxisLines > 0) {
      warning(
        'noMoves',
        0,
        `${noMovesLead}eksen değerleri ${unreadPlace(unreadAxisLines, firstUnreadAxisLine)}. Simülasyon parametre ve ifade hesaplamaz${noMovesConsequence}`,
      );
    } else if (anyAxisWord) {
      warning(
        'noMoves',
        0,
        `${noMovesLead}eksen değerleri takımı başlangıç noktasından (X0 Y0 Z0) uzaklaştırmıyor; çizilecek takım yolu yok.`,
      );
    } else {
      warning(
        'noMoves',
        0,
        `${noMovesLead}hiçbir satırda sayıyla yazılmış X, Y veya Z değeri yok${noMovesConsequence}`,
      );
    }
  }
  const toolsUsed = [...seen].sort();
  const toolStats = toolsUsed.map((id, k) => {
    const s = stats.get(id) ?? { cut: 0, rapid: 0, time: 0, count: 0 };
    return {
      toolNumber: id,
      cutDistanceMm: s.cut,
      rapidDistanceMm: s.rapid,
      estimatedTimeSeconds: s.time,
      segmentCount: s.count,
      color: toolPalette[k % 7],
    };
  });
  return {
    totalLines: lines.length,
    rapidDistanceMm: rapid,
    cutDistanceMm: cut,
    estimatedTimeSeconds: time,
    toolsUsed,
    toolStats,
    minBounds,
    maxBounds,
    errors,
    warnings,
    segments,
    errorFindings: {
      kinds: Uint8Array.from(errorFindings.kinds),
      lineNumbers: Int32Array.from(errorFindings.lineNumbers),
    },
    warningFindings: {
      kinds: Uint8Array.from(warningFindings.kinds),
      lineNumbers: Int32Array.from(warningFindings.lineNumbers),
    },
  };
}

// Deterministic, so a failure names a program that can be replayed.
function randomSource(seed: number) {
  let state = seed;
  return () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
}

const letters = [...'GGGGMMXXXYYYZZZFFSSTTPIJKRNHEgxyzmfst', 'ß', 'ſ', 'ﬀ', 'ﬅ', 'ﬆ', 'ı', 'ǰ', 'ŉ', 'ẗ', 'ﬁ', 'İ'];
const separators = [
  ' ',
  ' ',
  ' ',
  '',
  '',
  '\t',
  '\u00a0',
  '\u3000',
  '\ufeff',
  '\u200b',
  '\u0085',
  '\r',
  ',',
  '(',
  ')',
  ';',
  '%',
  '/',
  '\u2028',
  '\ud800',
  '\0',
  '#',
  '[',
];
const gCodes = ['0', '1', '2', '3', '4', '43', '49', '90', '91', '91.1', '17', '0.5', '-0.5', '01', '00'];
const mCodes = ['2', '3', '4', '5', '30', '6', '2.5', '29.5'];

function randomNumber(random: () => number): string {
  const r = random();
  if (r < 0.02) return '9'.repeat(310 + Math.floor(random() * 100));
  const sign = random() < 0.3 ? '-' : random() < 0.1 ? '+' : '';
  const whole = random() < 0.15 ? '' : String(Math.floor(random() * (random() < 0.5 ? 10 : 400)));
  const fraction = random() < 0.5 ? `.${Math.floor(random() * 1000)}` : random() < 0.1 ? '.' : '';
  return `${sign}${whole}${fraction}`;
}

function randomProgram(random: () => number): string {
  const lines: string[] = [];
  const count = 1 + Math.floor(random() * 25);
  for (let i = 0; i < count; i++) {
    let line = '';
    const words = Math.floor(random() * 6);
    for (let w = 0; w < words; w++) {
      const letter = letters[Math.floor(random() * letters.length)];
      const value =
        letter === 'G'
          ? gCodes[Math.floor(random() * gCodes.length)]
          : letter === 'M'
            ? mCodes[Math.floor(random() * mCodes.length)]
            : randomNumber(random);
      line += letter + (random() < 0.1 ? separators[Math.floor(random() * separators.length)] : '') + value;
      line += separators[Math.floor(random() * separators.length)];
    }
    lines.push(line);
  }
  return lines.join(random() < 0.3 ? '\r\n' : '\n');
}

// The record fields and the findings' columns (the model draws no toolpath columns), segments built.
function withoutColumns(analysis: GcodeAnalysis): Partial<GcodeAnalysis> {
  const fields: Partial<GcodeAnalysis> = { ...analysis, segments: analysis.segments };
  delete fields.toolpath;
  return fields;
}

describe('analyzeGcode against the JavaScript model', () => {
  it('agrees on random programs, message for message and bit for bit', () => {
    const random = randomSource(20240611);
    const limits: [Limits, Limits, Limits] = [
      [-250, 250],
      [-200, 200],
      [-200, 50],
    ];
    for (let i = 0; i < 3000; i++) {
      const program = randomProgram(random);
      const rapidFeed = random() < 0.2 ? 6000 : 15000;
      expect(withoutColumns(analyzeGcode(program, ...limits, rapidFeed)), JSON.stringify(program)).toEqual(
        modelAnalysis(program, limits, rapidFeed),
      );
    }
  });

  it('agrees on odd stroke limits', () => {
    const program = 'G00 X-3 Y7.25 Z-0.0004\nG01 X0.1 Y5 Z0 F100 S10 M3\nG00 Z-0.1';
    const limits: [Limits, Limits, Limits] = [
      [0, 12.5],
      [0.1, 5],
      [-1e-7, 1e21],
    ];
    expect(withoutColumns(analyzeGcode(program, ...limits))).toEqual(modelAnalysis(program, limits, 15000));
  });
});
