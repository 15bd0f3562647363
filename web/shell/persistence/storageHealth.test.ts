import { afterEach, describe, expect, it, vi } from 'vitest';
import { engineTakingBackWrites, hostStorageAnswering } from '../../testing/hostStorage';
import { checkStorage, keepStoredText, writeAndReadBack } from './storageHealth';

const hostWith = (check: () => Promise<unknown>) =>
  Object.defineProperty(window, 'meridexStorage', { value: { check }, configurable: true });

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('checkStorage', () => {
  it('vouches for every write in a plain browser, where no host can be asked', async () => {
    expect(await checkStorage(10)).toEqual({ keeps: true });
  });

  it.each([
    ['an answer that is not a verdict', () => Promise.resolve({ keeps: 'evet' })],
    ['a refusal without a reason', () => Promise.resolve({ keeps: false })],
    ['a failed question', () => Promise.reject(new Error('channel gone'))],
  ])('takes %s from the host as "cannot keep"', async (_case, check) => {
    hostWith(check);
    expect(await checkStorage(10)).toEqual({ keeps: false, reason: 'depolama klasörü denetlenemedi' });
  });
});

describe('keepStoredText', () => {
  it('asks the host about every change, so storage that went bad or recovered is seen at once', async () => {
    const check = hostStorageAnswering({ keeps: true });
    expect(await keepStoredText('hlv_operator_meta', '{"lot":"1"}')).toEqual({ keeps: true });
    check.mockResolvedValue({ keeps: false, reason: 'depolama dosyasına yazma izni yok' } as never);
    expect(await keepStoredText('hlv_operator_meta', '{"lot":"2"}')).toEqual({
      keeps: false,
      reason: 'depolama dosyasına yazma izni yok',
    });
    check.mockResolvedValue({ keeps: true } as never);
    expect(await keepStoredText('hlv_operator_meta', '{"lot":"3"}')).toEqual({ keeps: true });
    expect(check.mock.calls.map(([characters]) => characters)).toEqual([11, 11, 11]);
  });

  it('takes a value the engine took back as not kept, though the host said yes', async () => {
    hostStorageAnswering({ keeps: true });
    localStorage.setItem('hlv_operator_meta', '{"lot":"eski"}');
    engineTakingBackWrites();
    expect(await keepStoredText('hlv_operator_meta', '{"lot":"yeni"}')).toEqual({
      keeps: false,
      reason: 'yerel depolama yazılanı tutmadı',
    });
    expect(localStorage.getItem('hlv_operator_meta')).toBe('{"lot":"eski"}');
  });
});

describe('writeAndReadBack', () => {
  it('resolves when the value stays, and rejects with the Turkish reason when the engine takes it back', async () => {
    await writeAndReadBack('hlv_theme', 'theme-light');
    expect(localStorage.getItem('hlv_theme')).toBe('theme-light');
    engineTakingBackWrites();
    await expect(writeAndReadBack('hlv_theme', 'theme-black')).rejects.toThrow('yerel depolama yazılanı tutmadı.');
    expect(localStorage.getItem('hlv_theme')).toBe('theme-light');
  });
});
