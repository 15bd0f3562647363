export const holeClasses = ['H6', 'H7', 'H8', 'H9', 'H11'] as const;
export const shaftClasses = ['d9', 'e8', 'f7', 'g6', 'h6', 'h7', 'js6', 'k6', 'm6', 'n6', 'p6', 's6'] as const;
