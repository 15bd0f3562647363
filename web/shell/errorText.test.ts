import { describe, expect, it } from 'vitest';
import { errorText } from './errorText';

describe('errorText', () => {
  it.each([
    ['an Error', new Error('Depolama dolu.'), 'Depolama dolu.'],
    ['a storage refusal that is no Error', { name: 'QuotaExceededError', message: 'Kota aşıldı.' }, 'Kota aşıldı.'],
    ['a thrown text', 'bağlantı kesildi', 'bağlantı kesildi'],
    ['a message that is not text', { message: 42 }, '[object Object]'],
    ['null', null, 'null'],
    ['undefined', undefined, 'undefined'],
  ])('gives the text of %s', (_, error, text) => {
    expect(errorText(error)).toBe(text);
  });
});
