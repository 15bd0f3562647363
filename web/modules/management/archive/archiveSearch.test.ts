import { describe, expect, it } from 'vitest';
import type { ArchiveRecord } from '../../../shell/persistence/archive';
import { matchesArchiveSearch, searchableRecord, type ArchiveTypeFilter } from './archiveSearch';

const record = (type: string, title: string, date: string, summary: string) =>
  ({ id: title, type, title, date, summary, badge: '' }) as unknown as ArchiveRecord;

const records = [
  record('SPC', 'İş Parçası', '14.12.2026 09:05', 'N=25 ölçüm | Ort=30.005 mm | PPM=484'),
  record('COST', 'Hassas CNC Şaftı', '02.12.2026 17:40', 'Parti: 50 adet | Ağırlık: 3.33 kg | Toplam: 33.507,58 ₺'),
  record('COST', 'FLANŞ ISIL', '30.11.2026 08:00', 'Parti: 10 adet'),
  record('SPC', 'mil ø30', '05.01.2027 10:00', 'N=3 ölçüm'),
];

const titlesFound = (search: string, filter: ArchiveTypeFilter = 'ALL') =>
  records
    .map(searchableRecord)
    .filter((entry) => matchesArchiveSearch(entry, search, filter))
    .map((entry) => entry.record.title);

describe('matchesArchiveSearch', () => {
  it.each([
    ['', ['İş Parçası', 'Hassas CNC Şaftı', 'FLANŞ ISIL', 'mil ø30']],
    ['HASSAS', ['Hassas CNC Şaftı']],
    ['flanş', ['FLANŞ ISIL']],
    ['MİL', []],
    ['MIL', ['mil ø30']],
    ['Ø30', ['mil ø30']],
    ['iş', []],
    ['İş', ['İş Parçası']],
    ['ısıl', []],
    ['isil', ['FLANŞ ISIL']],
    ['12.2026', ['İş Parçası', 'Hassas CNC Şaftı']],
    ['33.507,58', ['Hassas CNC Şaftı']],
    ['ppm=484', ['İş Parçası']],
    [' CNC', ['Hassas CNC Şaftı']],
    [' Hassas', []],
    ['yok', []],
  ])('finds %j in %j', (search, titles) => {
    expect(titlesFound(search)).toEqual(titles);
  });

  it.each([
    ['SPC', '', ['İş Parçası', 'mil ø30']],
    ['COST', '', ['Hassas CNC Şaftı', 'FLANŞ ISIL']],
    ['COST', '12.2026', ['Hassas CNC Şaftı']],
    ['SPC', 'flanş', []],
  ] as const)('with the filter %s narrows %j to its type', (filter, search, titles) => {
    expect(titlesFound(search, filter)).toEqual(titles);
  });

  it('matches a record whose texts are missing only on an empty search', () => {
    const bare = searchableRecord({ id: 'X', type: 'SPC' } as unknown as ArchiveRecord);
    expect(matchesArchiveSearch(bare, '', 'ALL')).toBe(true);
    expect(matchesArchiveSearch(bare, 'undefined', 'ALL')).toBe(false);
  });
});
