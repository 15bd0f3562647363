// Tops of the rows of a long list whose heights become known one at a time.

/** Row sizes (px) in a Fenwick tree: a row's top, a size change and the row at a distance each cost O(log n). */
export class RowOffsets {
  private readonly tree: Float64Array;

  constructor(
    readonly count: number,
    estimatedSize: number,
  ) {
    this.tree = new Float64Array(count + 1);
    for (let node = 1; node <= count; node += 1) {
      this.tree[node] += estimatedSize;
      const parent = node + (node & -node);
      if (parent <= count) this.tree[parent] += this.tree[node];
    }
  }

  /** Distance from the top of the list to the top of a row; offsetOf(count) is the whole length. */
  offsetOf(row: number): number {
    let sum = 0;
    for (let node = row; node > 0; node -= node & -node) sum += this.tree[node];
    return sum;
  }

  sizeOf(row: number): number {
    return this.offsetOf(row + 1) - this.offsetOf(row);
  }

  setSize(row: number, size: number): void {
    const delta = size - this.sizeOf(row);
    for (let node = row + 1; node <= this.count; node += node & -node) this.tree[node] += delta;
  }

  /** The row that covers a distance from the top; count when the distance is past the end. */
  rowAt(distance: number): number {
    let row = 0;
    let rest = distance;
    for (let step = highestPowerOfTwoUpTo(this.count); step > 0; step >>= 1) {
      const node = row + step;
      if (node <= this.count && this.tree[node] <= rest) {
        row = node;
        rest -= this.tree[node];
      }
    }
    return row;
  }
}

function highestPowerOfTwoUpTo(n: number): number {
  let power = 1;
  while (power * 2 <= n) power *= 2;
  return n > 0 ? power : 0;
}
