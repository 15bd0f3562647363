import { act, renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { archiveStorageKey } from '../../../shell/persistence/archive';
import type { ArchiveTypeFilter } from './archiveSearch';
import { useArchiveRecords } from './useArchiveRecords';

const record = (id: string, type: string, title: string) => ({
  id,
  type,
  title,
  date: '14.12.2026 09:05',
  summary: 'N=25 ölçüm',
  badge: 'Cpk 1.10',
});

beforeEach(() => {
  localStorage.setItem(
    archiveStorageKey,
    JSON.stringify([
      record('C1', 'COST', 'Flanş Mili 1'),
      record('C2', 'COST', 'Flanş Mili 2'),
      record('S1', 'SPC', 'Burç'),
    ]),
  );
});

type Step = { search?: string; filter?: ArchiveTypeFilter };

function shownAfter(first: Step, second: Step) {
  const { result } = renderHook(() => useArchiveRecords());
  const apply = ({ search, filter }: Step) =>
    act(() => {
      if (search !== undefined) result.current.setSearch(search);
      if (filter !== undefined) result.current.setFilter(filter);
    });
  apply(first);
  const before = result.current.shown;
  apply(second);
  return { before, after: result.current.shown, titles: result.current.shown.map((shown) => shown.title) };
}

describe('useArchiveRecords keeps the shown list while it holds the same records', () => {
  it.each<[string, Step, Step, string[]]>([
    ['a longer search with the same matches', { search: 'F' }, { search: 'Flanş' }, ['Flanş Mili 1', 'Flanş Mili 2']],
    ['a key taken back', { search: 'Flanş' }, { search: 'Flan' }, ['Flanş Mili 1', 'Flanş Mili 2']],
    [
      'a filter that leaves the same records',
      { search: 'Flanş' },
      { filter: 'COST' },
      ['Flanş Mili 1', 'Flanş Mili 2'],
    ],
    ['one search for nothing after another', { search: 'yok' }, { search: 'yokk' }, []],
  ])('%s', (_case, first, second, titles) => {
    const { before, after, titles: shownTitles } = shownAfter(first, second);
    expect(shownTitles).toEqual(titles);
    expect(after).toBe(before);
  });

  it.each<[string, Step, Step, string[]]>([
    ['a search that drops a record', { search: 'Flanş' }, { search: 'Flanş Mili 2' }, ['Flanş Mili 2']],
    [
      'a search that brings one back',
      { search: 'Flanş Mili 2' },
      { search: 'Flanş' },
      ['Flanş Mili 1', 'Flanş Mili 2'],
    ],
    ['a filter to another type', { filter: 'COST' }, { filter: 'SPC' }, ['Burç']],
  ])('gives a new list after %s', (_case, first, second, titles) => {
    const { before, after, titles: shownTitles } = shownAfter(first, second);
    expect(shownTitles).toEqual(titles);
    expect(after).not.toBe(before);
  });

  it('gives a new list when the archive is read again, so changed records are drawn', () => {
    const { result } = renderHook(() => useArchiveRecords());
    const before = result.current.shown;
    localStorage.setItem(archiveStorageKey, JSON.stringify([record('C1', 'COST', 'Flanş Mili 1 (yeni)')]));
    act(() => result.current.reloadArchive());
    expect(result.current.shown).not.toBe(before);
    expect(result.current.shown.map((shown) => shown.title)).toEqual(['Flanş Mili 1 (yeni)']);
  });
});
