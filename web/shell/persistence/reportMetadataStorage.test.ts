import { afterEach, describe, expect, it, vi } from 'vitest';
import { defaultReportMetadata } from '../store/reportMetadata';
import { loadReportMetadata, reportMetadataStorageKey } from './reportMetadataStorage';

function store(text: string) {
  localStorage.setItem(reportMetadataStorageKey, text);
}

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('loadReportMetadata', () => {
  it.each([
    ['empty text', ''],
    ['text that is not JSON', '{company: "x"'],
    ['JSON null', 'null'],
    ['an array', '[{"operator":"Ayşe"}]'],
    ['a number', '42'],
    ['a text', '"Ayşe"'],
    ['a boolean', 'true'],
  ])('%s gives the six defaults', (_case, text) => {
    store(text);
    expect(loadReportMetadata()).toEqual(defaultReportMetadata);
  });

  it('gives the defaults when nothing is stored or storage cannot be read', () => {
    expect(loadReportMetadata()).toEqual(defaultReportMetadata);
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    expect(loadReportMetadata()).toEqual(defaultReportMetadata);
  });

  it('returns a fresh copy that the caller may change', () => {
    const loaded = loadReportMetadata();
    loaded.operator = 'changed';
    expect(loadReportMetadata().operator).toBe(defaultReportMetadata.operator);
  });

  it('fills the missing fields of a partial object and keeps the six in order', () => {
    store('{"operator":"Ayşe Demir"}');
    const loaded = loadReportMetadata();
    expect(loaded).toEqual({ ...defaultReportMetadata, operator: 'Ayşe Demir' });
    expect(Object.keys(loaded)).toEqual(Object.keys(defaultReportMetadata));
  });

  it('keeps stored texts, the empty one included, and replaces non-text fields', () => {
    store(JSON.stringify({ lot: '', machine: 7, shift: null, company: ['x'], operator: 'Can' }));
    expect(loadReportMetadata()).toEqual({
      ...defaultReportMetadata,
      lot: '',
      operator: 'Can',
    });
  });

  it('keeps other stored members as they are, without touching the prototype', () => {
    store('{"operator":"Can","station":"B2","__proto__":{"polluted":true}}');
    const loaded = loadReportMetadata() as unknown as Record<string, unknown>;
    expect(loaded.station).toBe('B2');
    expect(Object.getPrototypeOf(loaded)).toBe(Object.prototype);
    expect(loaded.polluted).toBeUndefined();
  });
});
