import { describe, expect, it } from 'vitest';

describe('test harness', () => {
  it('runs in a DOM environment', () => {
    expect(document.createElement('div').tagName).toBe('DIV');
  });
});
