// The doubles on which the engine's number formatter is compared with JavaScript's own String(v),
// v.toFixed(d) and Math.round(v): boundaries, exact ties, powers of two and ten with their
// neighbours, subnormals, integers near 2^53 and seeded random doubles. Deterministic.

/** Decimals compared for toFixed. */
export const fixedDigits = [0, 1, 2, 3, 4, 5, 6, 8, 10, 20];

const bits = new BigUint64Array(1);
const view = new Float64Array(bits.buffer);

const fromBits = (b) => {
  bits[0] = b;
  return view[0];
};
const toBits = (v) => {
  view[0] = v;
  return bits[0];
};
const nextUp = (v) => (v === 0 ? Number.MIN_VALUE : v > 0 ? fromBits(toBits(v) + 1n) : -fromBits(toBits(-v) - 1n));
const nextDown = (v) => -nextUp(-v);

function* splitmix64(seed) {
  let state = BigInt(seed);
  for (;;) {
    state = (state + 0x9e3779b97f4a7c15n) & 0xffffffffffffffffn;
    let z = state;
    z = ((z ^ (z >> 30n)) * 0xbf58476d1ce4e5b9n) & 0xffffffffffffffffn;
    z = ((z ^ (z >> 27n)) * 0x94d049bb133111ebn) & 0xffffffffffffffffn;
    yield z ^ (z >> 31n);
  }
}

/** About 45 000 values, each with its negation where the sign matters. */
export function generateValues() {
  const values = [];
  const withNeighbours = (v) => values.push(v, nextUp(v), nextDown(v));
  const signed = (v) => values.push(v, -v);

  values.push(0, -0, NaN, Infinity, -Infinity, Number.MAX_VALUE, -Number.MAX_VALUE);
  for (const v of [1e21, 1e-7, 1e-6, 0.5, 1.5, 2.5, 0.49999999999999994, 2.2250738585072014e-308]) {
    withNeighbours(v);
    withNeighbours(-v);
  }
  // Ties and near-ties of the figures the engine prints (15.25 → 15.3, 0.125 → 0.13, 2.675 → 2.67).
  for (const v of [15.25, 0.125, 10.0625, 2.675, 1.005, 30.0005, -0.00005, -0.00004999, -1e-9, -1e-300]) {
    withNeighbours(v);
    signed(v);
  }
  for (let e = -1074; e <= 1023; e++) signed(2 ** e);
  for (let e = -323; e <= 308; e++) {
    withNeighbours(Number(`1e${e}`));
    values.push(-Number(`1e${e}`));
  }
  for (let d = -60; d <= 60; d++) withNeighbours(2 ** 53 + d * 2);
  for (let i = 1; i <= 64; i++) values.push(-(Number.MIN_VALUE * i), Number.MIN_VALUE * 2 ** i);

  const random = splitmix64(20240521);
  const next = () => random.next().value;
  for (let i = 0; i < 12000; i++) {
    const v = fromBits(next());
    if (!Number.isNaN(v)) values.push(v);
  }
  // Exact binary ties at every printed position: odd multiples of 2^-j.
  for (let i = 0; i < 8000; i++) {
    const j = Number(next() % 24n) + 1;
    values.push((Number(next() % 2000000n) - 1000000) * 2 ** -j);
  }
  // Decimal-looking measurements, like 30.005 typed by a user, and their neighbours.
  for (let i = 0; i < 6000; i++) {
    const d = Number(next() % 7n);
    const v = (Number(next() % 20000000n) - 10000000) / 10 ** d;
    withNeighbours(v);
  }
  return values;
}
